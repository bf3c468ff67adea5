#include "engine/app/AutomatedInput.h"

namespace engine::app {

AutomatedInput::AutomatedInput(Scene& scene, input::Input& input, std::optional<input::InputScript> script,
                               input::ScriptHooks hooks, std::optional<int> monkeyEvents, std::uint64_t seed)
    : _scene(scene), _input(input) {
  if (script) _script.emplace(std::move(*script), std::move(hooks));
  // The monkey has its own generator so its taps do not shift the game's random draws.
  if (monkeyEvents) _monkey.emplace(seed ^ 0x6d6f6e6b6579ULL, *monkeyEvents);
}

void AutomatedInput::Advance() {
  if (_script) _script->Advance(_input, _scene.GetTime());
  if (_monkey) _monkey->Advance(_input);
}

const std::optional<std::string>& AutomatedInput::Failure() const {
  return _script ? _script->Failure() : _noFailure;
}

}  // namespace engine::app
