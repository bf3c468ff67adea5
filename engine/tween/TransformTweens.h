#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// Tweens of a transform. Each is tied to the transform's object (it dies silently with it) and runs
// on the runner of that object's scene. Start values are taken when the tween starts, after its delay.
namespace engine::tween {

// Moves the world position to target.
Tween Move(Transform& transform, const Vector3& target, float duration);
// Moves the position local to the parent to target.
Tween LocalMove(Transform& transform, const Vector3& target, float duration);
// Turns the world rotation to target along the shorter arc.
Tween Rotate(Transform& transform, const Quaternion& target, float duration);
// Turns the world rotation to the one these Euler degrees give (as Transform::SetEulerAngles reads
// them), along the shorter arc: a full turn such as 360 degrees is no turn at all.
Tween Rotate(Transform& transform, const Vector3& eulerDegrees, float duration);
// Turns the local rotation to target along the shorter arc.
Tween LocalRotate(Transform& transform, const Quaternion& target, float duration);
// Turns the local rotation to the one these Euler degrees give, along the shorter arc.
Tween LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration);
// Turns so that Forward points at a world point (as Transform::LookAt, world up), aimed from where
// the transform is when the tween starts.
Tween LookAt(Transform& transform, const Vector3& worldTarget, float duration);
// Scales the local scale to target.
Tween Scale(Transform& transform, const Vector3& target, float duration);
// Scales the local scale to target on every axis.
Tween Scale(Transform& transform, float target, float duration);
// Hops the world position to target in jumps of jumpHeight above the straight path; ends exactly
// on target.
Tween Jump(Transform& transform, const Vector3& target, float jumpHeight, int jumps, float duration);
// Shakes the local position by up to strength per axis, vibrato shakes a second, each turning up to
// randomness degrees from straight back, shrinking when fadeOut; ends exactly where it started.
Tween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
// Shakes by up to strength on every axis.
Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

}  // namespace engine::tween
