/*
 * Blends two values of one type by a factor that is not clamped, so easing curves that pass 1
 * carry through.
 */
#include "engine/tween/Interpolate.h"

#include <cmath>

namespace engine::tween {

float Interpolate(float from, float to, float t) {
  // Weighting both ends gives exactly to at t = 1, where from + (to - from) * t could be off by
  // rounding.
  return from * (1 - t) + to * t;
}

int Interpolate(int from, int to, float t) {
  // Halves round away from zero: 0 to 5 at 0.5 gives 3.
  return static_cast<int>(std::lround(Interpolate(static_cast<float>(from), static_cast<float>(to), t)));
}

Vector2 Interpolate(const Vector2& from, const Vector2& to, float t) {
  return from * (1 - t) + to * t;
}

Vector3 Interpolate(const Vector3& from, const Vector3& to, float t) {
  return from * (1 - t) + to * t;
}

Color Interpolate(const Color& from, const Color& to, float t) {
  return {Interpolate(from.r, to.r, t), Interpolate(from.g, to.g, t), Interpolate(from.b, to.b, t),
          Interpolate(from.a, to.a, t)};
}

Quaternion Interpolate(const Quaternion& from, const Quaternion& to, float t) {
  return glm::normalize(glm::slerp(from, to, t));
}

}  // namespace engine::tween
