/*
 * Computes distances from a point to basic figures, which shape functions combine, for instance by
 * taking the smaller of two to join them.
 */
#include "engine/ui/SpriteDistance.h"

#include <algorithm>
#include <cmath>

namespace engine::ui::sdf {

float Sign(float value) {
  return value < 0 ? -1.0f : (value > 0 ? 1.0f : 0.0f);
}

float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

float BoxDistance(Vector2 p, Vector2 halfSize) {
  const Vector2 d = glm::abs(p) - halfSize;
  // The first term measures outside the box, the second inside. For half size (1, 1), the point
  // (3, 0) gives 2 and the centre gives -1.
  return glm::length(glm::max(d, Vector2(0, 0))) + std::min(std::max(d.x, d.y), 0.0f);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 pa = p - a;
  const Vector2 ba = b - a;
  // Clamping keeps the nearest point on the segment. The ends must differ, as their squared
  // distance is the divisor.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

float TriangleDistance(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2) {
  const Vector2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  const Vector2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  const Vector2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
  const Vector2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
  const Vector2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
  // The winding sign lets the corners come in either order.
  const float s = Sign(Cross(e0, e2));
  const float d = std::min({glm::dot(pq0, pq0), glm::dot(pq1, pq1), glm::dot(pq2, pq2)});
  const float inside = std::min({s * Cross(v0, e0), s * Cross(v1, e1), s * Cross(v2, e2)});
  // The inside value is positive only when the point is on the inner side of all three edges,
  // which makes the distance negative.
  return -std::sqrt(d) * Sign(inside);
}

}  // namespace engine::ui::sdf
