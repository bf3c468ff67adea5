#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/MonkeyInput.h"
#include "engine/input/ScriptPlayer.h"

namespace engine::app {

// Scripted input (--script) and seeded random input (--monkey), fed into the input state once a
// frame. A failed script expectation is kept so the run can end with its exit code.
class AutomatedInput {
 public:
  AutomatedInput(Scene& scene, input::Input& input, std::optional<input::InputScript> script,
                 input::ScriptHooks hooks, std::optional<int> monkeyEvents, std::uint64_t seed);

  // Feeds this frame's input; call right after Input::BeginFrame.
  void Advance();
  // The first failed script command, as one line.
  const std::optional<std::string>& Failure() const;
  // Whether this is a monkey run without a script whose events have all been delivered.
  bool MonkeyFinished() const { return _monkey && !_script && _monkey->Finished(); }

 private:
  Scene& _scene;
  input::Input& _input;
  std::optional<input::ScriptPlayer> _script;
  std::optional<input::MonkeyInput> _monkey;
  std::optional<std::string> _noFailure;
};

}  // namespace engine::app
