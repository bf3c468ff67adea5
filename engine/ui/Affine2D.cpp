/*
 * Builds 2D affine matrices and applies them to points and rectangles. Indexing a glm matrix gives
 * a column, so the offset sits in matrix[2], and points take a third coordinate of 1 to pick it
 * up.
 */
#include "engine/ui/Affine2D.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Matrix3 Translation(Vector2 offset) {
  Matrix3 matrix(1.0f);
  matrix[2] = glm::vec3(offset, 1);
  return matrix;
}

// For a quarter turn c is 0 and s is 1, so (1, 0) goes to (0, 1).
Matrix3 Rotation(float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  Matrix3 matrix(1.0f);
  matrix[0] = glm::vec3(c, s, 0);
  matrix[1] = glm::vec3(-s, c, 0);
  return matrix;
}

Matrix3 Scaling(Vector2 scale) {
  Matrix3 matrix(1.0f);
  matrix[0][0] = scale.x;
  matrix[1][1] = scale.y;
  return matrix;
}

Vector2 TransformPoint(const Matrix3& matrix, Vector2 point) {
  return Vector2(matrix * glm::vec3(point, 1));
}

std::array<Vector2, 4> TransformCorners(const Matrix3& matrix, const Rect& rect) {
  return {TransformPoint(matrix, rect.min), TransformPoint(matrix, {rect.max.x, rect.min.y}),
          TransformPoint(matrix, rect.max), TransformPoint(matrix, {rect.min.x, rect.max.y})};
}

// Checks all four corners, since a turn can make any of them the outermost: a unit square at the
// origin turned 45 degrees spans about -0.71 to 0.71 across and 0 to 1.41 up.
Rect TransformBounds(const Matrix3& matrix, const Rect& rect) {
  const std::array<Vector2, 4> corners = TransformCorners(matrix, rect);
  Rect bounds{corners[0], corners[0]};
  for (const Vector2& corner : corners) {
    bounds.min = glm::min(bounds.min, corner);
    bounds.max = glm::max(bounds.max, corner);
  }
  return bounds;
}

}  // namespace engine::ui
