#pragma once

#include "engine/core/Math.h"

namespace engine {

// Euler angles in degrees, applied Z first, then X, then Y (the order authoring tools use for this game).
Quaternion EulerToQuaternion(const Vector3& degrees);
// The inverse, with each angle in 0..360.
Vector3 QuaternionToEuler(const Quaternion& rotation);

}  // namespace engine
