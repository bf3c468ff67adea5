#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine::input {

// What a script needs from the rest of the game, beyond input. A missing hook makes the commands
// that need it fail with a clear message.
struct ScriptHooks {
  // Clicks the visible, interactable button of that name; false when there is none.
  std::function<bool(const std::string& name)> clickButton;
  // The name of the scene state the game is in.
  std::function<std::string()> sceneState;
  // A stored player value as text, or nothing when the key is not stored.
  std::function<std::optional<std::string>(const std::string& key)> storedValue;
  std::function<void(const std::filesystem::path& file)> screenshot;
  std::function<void()> quit;
};

// Plays a script into the input state, once a frame after Input::BeginFrame. Commands run in order
// until one takes time: waits, taps (released the next frame) and drags (one step a frame).
// The first failed command stops the script and is kept as its failure.
class ScriptPlayer {
 public:
  ScriptPlayer(InputScript script, ScriptHooks hooks);

  // Runs what is due this frame.
  void Advance(Input& input, const Time& time);
  // True once every command ran, the script quit, or a command failed.
  bool Finished() const { return _index >= _script.Commands().size() && !_busy; }
  // "<file>: line N: <what went wrong>" for the first failed command.
  const std::optional<std::string>& Failure() const { return _failure; }

 private:
  bool ContinueGesture(Input& input);
  bool Run(const ScriptCommand& command, Input& input, const Time& time);
  void Fail(const ScriptCommand& command, const std::string& why);

  InputScript _script;
  ScriptHooks _hooks;
  std::size_t _index = 0;
  std::optional<std::string> _failure;
  std::int64_t _resumeFrame = 0;
  double _resumeTime = 0;
  bool _releaseNextFrame = false;
  bool _busy = false;  // a tap or a drag is still going on
  const ScriptCommand* _drag = nullptr;
  int _dragStep = 0;
};

}  // namespace engine::input
