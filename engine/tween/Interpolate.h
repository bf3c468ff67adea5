#pragma once

#include "engine/core/Math.h"

namespace engine::tween {

// Blends from -> to by t (0 gives from, 1 gives to exactly; values outside 0..1 extrapolate).
float Interpolate(float from, float to, float t);
// Blends as a float and rounds to the nearest integer.
int Interpolate(int from, int to, float t);
// Blends each component.
Vector2 Interpolate(const Vector2& from, const Vector2& to, float t);
// Blends each component.
Vector3 Interpolate(const Vector3& from, const Vector3& to, float t);
// Blends each channel, alpha included.
Color Interpolate(const Color& from, const Color& to, float t);
// Turns along the shorter arc at an even angular speed (slerp); the result is normalised.
Quaternion Interpolate(const Quaternion& from, const Quaternion& to, float t);

}  // namespace engine::tween
