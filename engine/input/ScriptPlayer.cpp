/*
 * Steps through a parsed script, feeding Input and calling the hooks for everything else. Each
 * Advance first lets a running tap or drag take the frame, then checks both wait limits, then runs
 * commands until one returns false. _index moves past a command before it runs, so _busy is what
 * keeps the script unfinished while its last gesture is still going on. A failure or a quit moves
 * _index to the end, which stops the loop.
 */
#include "engine/input/ScriptPlayer.h"

#include "engine/platform/RegularFile.h"

namespace engine::input {

ScriptPlayer::ScriptPlayer(InputScript script, ScriptHooks hooks)
    : _script(std::move(script)), _hooks(std::move(hooks)) {}

void ScriptPlayer::Advance(Input& input, const Time& time) {
  if (_failure) return;
  // A gesture uses up its frame, so the command after it starts on the next Advance at the
  // earliest.
  if (ContinueGesture(input)) return;
  if (time.frameCount() < _resumeFrame || time.timeAsDouble() < _resumeTime) return;
  const auto& commands = _script.Commands();
  while (_index < commands.size() && !_failure) {
    if (!Run(commands[_index++], input, time)) return;
  }
}

// Finishes a tap or moves a drag one step; true while the gesture takes this frame.
bool ScriptPlayer::ContinueGesture(Input& input) {
  if (_releaseNextFrame) {
    input.InjectRelease();
    _releaseNextFrame = false;
    _busy = false;
    return true;
  }
  if (!_drag) return false;
  ++_dragStep;
  // The step was raised first, so a drag of 5 frames goes 0.2, 0.4 and so on to 1, and the release
  // shares the frame of that last move.
  const float progress = static_cast<float>(_dragStep) / static_cast<float>(_drag->frames);
  input.InjectMove(_drag->from + (_drag->to - _drag->from) * progress);
  if (_dragStep >= _drag->frames) {
    input.InjectRelease();
    _drag = nullptr;
    _busy = false;
  }
  return true;
}

// Runs one command; false when the script must wait for a later frame.
bool ScriptPlayer::Run(const ScriptCommand& command, Input& input, const Time& time) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::WaitFrames:
      // With "wait 3" run at frame 100, the following command runs at frame 103; "wait 0" returns
      // true and goes straight on.
      _resumeFrame = time.frameCount() + command.frames;
      return command.frames == 0;
    case Kind::WaitSeconds:
      _resumeTime = time.timeAsDouble() + command.seconds;
      return command.seconds == 0;
    case Kind::Press:
      input.InjectPress(command.from);
      return true;
    case Kind::Move:
      input.InjectMove(command.from);
      return true;
    case Kind::Release:
      input.InjectRelease();
      return true;
    case Kind::Tap:
      input.InjectPress(command.from);
      _releaseNextFrame = _busy = true;
      return false;
    case Kind::Drag:
      input.InjectPress(command.from);
      // Points into the command list of _script, which must stay unchanged until the drag ends.
      _drag = &command;
      _dragStep = 0;
      _busy = true;
      return false;
    case Kind::Button:
      if (!_hooks.clickButton || !_hooks.clickButton(command.name)) {
        Fail(command, "no visible, interactable button named \"" + command.name + "\"");
      }
      return true;
    case Kind::ExpectState: {
      const std::string state = _hooks.sceneState ? _hooks.sceneState() : "<no scene state>";
      if (state != command.name) Fail(command, "expected scene state " + command.name + ", found " + state);
      return true;
    }
    case Kind::Expect: {
      const std::optional<std::string> stored =
          _hooks.storedValue ? _hooks.storedValue(command.name) : std::nullopt;
      // A key with no stored value differs from every expected text, even an empty one.
      if (stored != command.value) {
        Fail(command,
             "expected " + command.name + " = " + command.value + ", found " + stored.value_or("nothing"));
      }
      return true;
    }
    case Kind::Screenshot:
      if (!_hooks.screenshot) {
        Fail(command, "screenshots need a rendering run (--offscreen or a window)");
      } else if (const auto problem = platform::ReplaceProblem(command.name)) {
        // Opening a FIFO to write the picture would wait for ever; a device would take it.
        Fail(command, "cannot write \"" + command.name + "\": it " + *problem);
      } else {
        _hooks.screenshot(command.name);
      }
      return true;
    case Kind::Quit:
      _index = _script.Commands().size();
      if (_hooks.quit) _hooks.quit();
      return false;
  }
  return true;
}

void ScriptPlayer::Fail(const ScriptCommand& command, const std::string& why) {
  _failure = _script.SourceName() + ": line " + std::to_string(command.line) + ": " + why;
  _index = _script.Commands().size();
}

}  // namespace engine::input
