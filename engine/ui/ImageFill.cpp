/*
 * Decides whether a partial fill shows a point of the quad: a horizontal fill compares one
 * coordinate with the amount, a radial one the turn swept from its start direction.
 */
#include "engine/ui/ImageFill.h"

#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {

Vector2 RadialStart(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Left:
      return {-1, 0};
    case FillOrigin::Right:
      return {1, 0};
    case FillOrigin::Bottom:
      return {0, -1};
    case FillOrigin::Top:
      return {0, 1};
  }
  return {0, -1};
}

// The turn (0..1) from the start direction to the point, in the sweep direction.
float SweepFraction(Vector2 start, Vector2 toPoint, bool clockwise) {
  // Positive when the point lies clockwise of the start: from (0, 1) to (1, 0) it is 1, so a
  // clockwise sweep reaches that point at 0.25.
  const float cross = toPoint.x * start.y - toPoint.y * start.x;
  const float angle = std::atan2(clockwise ? cross : -cross, glm::dot(start, toPoint));
  const float turn = angle / (2 * std::numbers::pi_v<float>);
  // atan2 yields -0.5..0.5 of a turn; negative ones wrap, so -0.25 becomes 0.75.
  return turn < 0 ? turn + 1 : turn;
}

}  // namespace

float FillCoverage(const ImageFill& fill, Vector2 uv) {
  // Full is settled here because the strict comparison below would drop uv.x = 1 at amount 1.
  if (fill.method == FillMethod::None || fill.amount >= 1) return 1;
  if (fill.amount <= 0) return 0;
  if (fill.method == FillMethod::Horizontal) {
    const bool fromRight = fill.origin == FillOrigin::Right;
    return (fromRight ? 1 - uv.x : uv.x) < fill.amount ? 1.0f : 0.0f;
  }
  const Vector2 toPoint = uv - Vector2(0.5f, 0.5f);
  return SweepFraction(RadialStart(fill.origin), toPoint, fill.clockwise) < fill.amount ? 1.0f : 0.0f;
}

}  // namespace engine::ui
