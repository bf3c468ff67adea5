/*
 * Converts between degree angles and quaternions by way of the Y * X * Z rotation product, so both
 * functions must keep the same axis order.
 */
#include "engine/core/EulerAngles.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion EulerToQuaternion(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
         glm::angleAxis(r.z, Vector3(0, 0, 1));
}

Vector3 QuaternionToEuler(const Quaternion& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y = 0, z = 0;
  // Near 90 degrees of pitch, Y and Z turn about the same axis, so z stays 0 and y takes the
  // combined turn.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
  }
  Vector3 degrees = glm::degrees(Vector3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // For example, -90 becomes 270.
    if (degrees[i] < 0) degrees[i] += 360;
  }
  return degrees;
}

}  // namespace engine
