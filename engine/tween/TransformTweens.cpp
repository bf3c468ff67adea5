/*
 * Builds the tween state for each kind of transform motion and registers it with the runner of the
 * object's scene. Plain blends go through RunValue with a getter and a setter; motions that need
 * more than a start and an end value use their own tween class. Both routes end in Run, which ties
 * the state to the owning object before anything can advance it. The states hold the transform by
 * reference, so that tie is what stops them from touching it after its object is gone.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/EulerAngles.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/LookAtTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

namespace {

// Uses Guard rather than SetTarget, so a caller who later sets another target on the handle does
// not lose the tie to the owner.
Tween Run(Transform& transform, std::shared_ptr<EasedTween> state) {
  GameObject& owner = transform.GetGameObject();
  state->Guard(Ref<Object>(owner));
  // The runner gets its own shared pointer and the handle takes the local one. Both reach the same
  // state, so calls chained on the returned handle still shape the registered tween.
  TweenRunner::Of(owner.GetScene()).Add(state);
  return Tween(std::move(state));
}

// Only target and duration are fixed at the call. The getter is stored and first read by
// ValueTween::Capture, once the delay is over.
template <class T, class Getter, class Setter>
Tween RunValue(Transform& transform, Getter getter, Setter setter, const T& target, float duration) {
  return Run(transform,
             std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), target, duration));
}

}  // namespace

// Start and target are both world positions, so a parent that moves meanwhile does not carry the
// path along; with LocalMove it does.
Tween Move(Transform& transform, const Vector3& target, float duration) {
  return RunValue<Vector3>(
      transform, [&transform] { return transform.GetPosition(); },
      [&transform](Vector3 v) { transform.SetPosition(v); }, target, duration);
}

Tween LocalMove(Transform& transform, const Vector3& target, float duration) {
  return RunValue<Vector3>(
      transform, [&transform] { return transform.GetLocalPosition(); },
      [&transform](Vector3 v) { transform.SetLocalPosition(v); }, target, duration);
}

Tween Rotate(Transform& transform, const Quaternion& target, float duration) {
  return RunValue<Quaternion>(
      transform, [&transform] { return transform.GetRotation(); },
      [&transform](Quaternion q) { transform.SetRotation(q); }, target, duration);
}

// The angles become a single rotation here, so whole turns are lost: 450 degrees about one axis
// ends as 90.
Tween Rotate(Transform& transform, const Vector3& eulerDegrees, float duration) {
  return Rotate(transform, EulerToQuaternion(eulerDegrees), duration);
}

Tween LocalRotate(Transform& transform, const Quaternion& target, float duration) {
  return RunValue<Quaternion>(
      transform, [&transform] { return transform.GetLocalRotation(); },
      [&transform](Quaternion q) { transform.SetLocalRotation(q); }, target, duration);
}

Tween LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration) {
  return LocalRotate(transform, EulerToQuaternion(eulerDegrees), duration);
}

// The end rotation depends on where the transform stands at the start, so the world point is
// passed on instead of a rotation worked out now, which a move during the delay would make stale.
Tween LookAt(Transform& transform, const Vector3& worldTarget, float duration) {
  return Run(transform, std::make_shared<LookAtTween>(transform, worldTarget, duration));
}

Tween Scale(Transform& transform, const Vector3& target, float duration) {
  return RunValue<Vector3>(
      transform, [&transform] { return transform.GetLocalScale(); },
      [&transform](Vector3 v) { transform.SetLocalScale(v); }, target, duration);
}

// Fills all three axes with the one factor: 2 becomes (2, 2, 2).
Tween Scale(Transform& transform, float target, float duration) {
  return Scale(transform, Vector3(target), duration);
}

Tween Jump(Transform& transform, const Vector3& target, float jumpHeight, int jumps, float duration) {
  return Run(transform, std::make_shared<JumpTween>(transform, target, jumpHeight, jumps, duration));
}

// The shake returns to the local position it finds when it starts, so start it while the transform
// is at rest, not in the middle of another shake.
Tween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                    float randomness, bool fadeOut) {
  return Run(transform,
             std::make_shared<ShakeTween>(transform, duration, strength, vibrato, randomness, fadeOut));
}

Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
  return ShakePosition(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

}  // namespace engine::tween
