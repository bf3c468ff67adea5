#pragma once

#include "engine/core/Math.h"
#include "engine/tween/ValueTween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// Turns a transform's world rotation to face a point, aimed when the tween starts, so a transform
// that moved during the delay still ends up facing it.
class LookAtTween : public ValueTween<Quaternion> {
 public:
  // The caller ties the tween to the transform's object, which must outlive every call.
  LookAtTween(Transform& transform, const Vector3& worldTarget, float duration);

 protected:
  // Works out the rotation that faces the point from here, then takes the start rotation.
  void Capture() override;

 private:
  Transform& _transform;
  Vector3 _worldTarget;
};

}  // namespace engine::tween
