#include "engine/tween/LookAtTween.h"

#include "engine/core/Transform.h"

namespace engine::tween {

LookAtTween::LookAtTween(Transform& transform, const Vector3& worldTarget, float duration)
    : ValueTween<Quaternion>([&transform] { return transform.GetRotation(); },
                             [&transform](Quaternion rotation) { transform.SetRotation(rotation); },
                             Quaternion(1, 0, 0, 0), duration),
      _transform(transform),
      _worldTarget(worldTarget) {}

void LookAtTween::Capture() {
  // Let Transform::LookAt work out the end rotation, then put the transform back as it was.
  const Quaternion local = _transform.GetLocalRotation();
  _transform.LookAt(_worldTarget);
  SetEnd(_transform.GetRotation());
  _transform.SetLocalRotation(local);
  ValueTween<Quaternion>::Capture();
}

}  // namespace engine::tween
