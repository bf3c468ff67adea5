#pragma once

#include "engine/core/Math.h"
#include "engine/tween/EasedTween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// Hops a transform's world position to a target: the ease moves it across, and each of the jumps
// rises height above the straight path at evenly spaced peaks. It ends exactly on the target.
class JumpTween : public EasedTween {
 public:
  // The caller ties the tween to the transform's object, which must outlive every call.
  JumpTween(Transform& transform, const Vector3& target, float height, int jumps, float duration);

 protected:
  // Takes the world position it jumps from.
  void Capture() override;
  // Places it on the arc.
  void Apply(float progress, float eased) override;

 private:
  Transform& _transform;
  Vector3 _start{0, 0, 0};
  Vector3 _target;
  float _height;
  int _jumps;
};

}  // namespace engine::tween
