/*
 * Moves a transform from the position captured at the start to a fixed target, adding a
 * sine-shaped hop to world y.
 */
#include "engine/tween/JumpTween.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/Interpolate.h"

namespace engine::tween {

JumpTween::JumpTween(Transform& transform, const Vector3& target, float height, int jumps, float duration)
    : EasedTween(duration),
      _transform(transform),
      _target(target),
      _height(height),
      _jumps(jumps > 1 ? jumps : 1) {}

void JumpTween::Capture() {
  _start = _transform.GetPosition();
}

void JumpTween::Apply(float progress, float eased) {
  // Sets the target directly, because the float sine at the end is not exactly 0.
  if (progress >= 1) {
    _transform.SetPosition(_target);
    return;
  }
  // The hops follow linear progress so they stay evenly timed whatever the ease.
  constexpr float pi = 3.14159265358979f;
  Vector3 position = Interpolate(_start, _target, eased);
  // The absolute value turns each half wave into a hop: two jumps peak at progress 0.25 and 0.75.
  position.y += _height * std::abs(std::sin(pi * static_cast<float>(_jumps) * progress));
  _transform.SetPosition(position);
}

}  // namespace engine::tween
