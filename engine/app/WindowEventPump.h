#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/SdlWindow.h"

namespace engine::app {

// Moves the window's SDL events into the input state once a frame. This is the one place where
// SDL's window coordinates (y down from the top) become the engine's screen pixels (y up from the
// bottom left): a window pixel row y is screen row height - 1 - y.
class WindowEventPump {
 public:
  WindowEventPump(render::SdlWindow& window, input::Input& input) : _window(window), _input(input) {}

  // Handles every pending event. Returns the new drawable size in `resized` when the window
  // changed size, and whether the user asked to close the window.
  struct Result {
    bool quitRequested = false;
    bool resized = false;
    int width = 0;
    int height = 0;
  };
  Result Pump();

 private:
  Vector2 ToScreen(int windowX, int windowY) const;
  Vector2 FingerToScreen(float normalizedX, float normalizedY) const;
  // A small id for the finger, the lowest free one when it is new.
  int FingerId(std::int64_t sdlFingerId);

  render::SdlWindow& _window;
  input::Input& _input;
  std::vector<std::optional<std::int64_t>> _fingers;  // SDL's id by the game's id; empty when lifted
};

}  // namespace engine::app
