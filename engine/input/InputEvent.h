#pragma once

#include "engine/core/Math.h"

namespace engine::input {

// One call into the input state, as a recording keeps it: which call, the finger (touches), the
// position (press, move, touches) and the wheel amount.
struct InputEvent {
  enum class Kind { Press, Move, Release, Wheel, TouchDown, TouchMove, TouchUp };

  Kind kind = Kind::Press;
  int touchId = 0;
  Vector2 position{0, 0};
  float wheel = 0;
};

}  // namespace engine::input
