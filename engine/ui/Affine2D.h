#pragma once

#include <array>

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// 2D affine transforms as 3x3 matrices acting on (x, y, 1).
using Matrix3 = glm::mat3;

// A move by offset.
Matrix3 Translation(Vector2 offset);
// A counter-clockwise turn by radians about the origin.
Matrix3 Rotation(float radians);
// A scale about the origin.
Matrix3 Scaling(Vector2 scale);
// Applies the transform to a point.
Vector2 TransformPoint(const Matrix3& matrix, Vector2 point);
// The rectangle's corners after the transform: lower-left, lower-right, upper-right, upper-left.
std::array<Vector2, 4> TransformCorners(const Matrix3& matrix, const Rect& rect);
// The smallest axis-aligned rectangle holding the transformed rectangle.
Rect TransformBounds(const Matrix3& matrix, const Rect& rect);

}  // namespace engine::ui
