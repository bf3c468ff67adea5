#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/app/ReplayFile.h"
#include "engine/input/Input.h"

namespace engine::app {

// Plays a recorded run's events back into the input state, each in the frame it happened in.
class ReplayPlayer {
 public:
  struct Hooks {
    std::function<void(const std::string& name)> clickButton;
    std::function<void(int width, int height)> setScreenSize;
  };

  ReplayPlayer(std::vector<ReplayEvent> events, Hooks hooks)
      : _events(std::move(events)), _hooks(std::move(hooks)) {}

  // The length of the given frame when the recording says it differs from the fixed frame time;
  // call before the frame runs.
  std::optional<float> FrameTime(std::int64_t frame);
  // Feeds the frame's events; call right after Input::BeginFrame.
  void Advance(std::int64_t frame, input::Input& input);

 private:
  std::vector<ReplayEvent> _events;
  Hooks _hooks;
  std::size_t _next = 0;
};

}  // namespace engine::app
