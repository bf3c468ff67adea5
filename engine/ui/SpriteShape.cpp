/*
 * Draws the built-in sprite kinds from signed distances, negative inside the shape. SpriteDistance
 * maps a uv point to -1..1 and picks the figure for the kind, SpriteCoverage turns the distance
 * into a soft edge, and RasterizeSprite samples that coverage into an alpha mask. The figures are
 * built from a few primitives: the minimum of two distances joins shapes, the maximum intersects
 * them, and subtracting a constant grows them.
 */
#include "engine/ui/SpriteShape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::ui {

namespace {

float Sign(float value) {
  return value < 0 ? -1.0f : (value > 0 ? 1.0f : 0.0f);
}

float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

float BoxDistance(Vector2 p, Vector2 halfSize) {
  // Per axis, how far the point lies beyond the box's side; negative means within it.
  const Vector2 d = glm::abs(p) - halfSize;
  return glm::length(glm::max(d, Vector2(0, 0))) + std::min(std::max(d.x, d.y), 0.0f);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 pa = p - a;
  const Vector2 ba = b - a;
  // The position of the nearest point along the segment, 0 at a and 1 at b; a and b must differ.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

float TriangleDistance(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2) {
  const Vector2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  const Vector2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  const Vector2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
  const Vector2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
  const Vector2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
  const float s = Sign(Cross(e0, e2));
  const float d = std::min({glm::dot(pq0, pq0), glm::dot(pq1, pq1), glm::dot(pq2, pq2)});
  // Positive only when the point is on the inner side of every edge; s cancels the winding, so
  // either corner order works.
  const float inside = std::min({s * Cross(v0, e0), s * Cross(v1, e1), s * Cross(v2, e2)});
  return -std::sqrt(d) * Sign(inside);
}

// A five-pointed star with a point upwards; outer radius 1.
float StarDistance(Vector2 p) {
  constexpr float OuterRadius = 1.0f;
  constexpr float InnerRatio = 0.45f;
  const Vector2 k1(0.809016994f, -0.587785252f);
  const Vector2 k2(-k1.x, k1.y);
  // The mirror in x and the two reflections below fold all five points of the star onto one half
  // of the top point, leaving a single edge to measure.
  p.x = std::abs(p.x);
  p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
  p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
  p.x = std::abs(p.x);
  // Puts the tip at the origin, so that ba runs from the tip to the inner corner at radius 0.45.
  p.y -= OuterRadius;
  const Vector2 ba = InnerRatio * Vector2(-k1.y, k1.x) - Vector2(0, 1);
  const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, OuterRadius);
  // The cross product tells the side of that edge: at the star's centre it is negative, so the
  // inside is negative.
  return glm::length(p - ba * h) * Sign(p.y * ba.x - p.x * ba.y);
}

// A heart with its point at the bottom, filling the quad.
float HeartDistance(Vector2 p) {
  constexpr float Scale = 0.62f;  // the unit heart is about 1.2 wide and 1.06 tall
  Vector2 q = p * Scale + Vector2(0, 0.5f);
  q.x = std::abs(q.x);
  float d;
  // Beyond this diagonal the nearest outline is the round lobe, a circle about (0.25, 0.75);
  // elsewhere it is the straight side or the notch at (0, 1).
  if (q.y + q.x > 1.0f) {
    d = glm::length(q - Vector2(0.25f, 0.75f)) - std::sqrt(2.0f) / 4.0f;
  } else {
    const Vector2 toTop = q - Vector2(0, 1);
    const Vector2 toDiagonal = q - 0.5f * std::max(q.x + q.y, 0.0f) * Vector2(1, 1);
    // For the centre of the quad, q is (0, 0.5): the squared distances are 0.25 and 0.125, so d is
    // about -0.354 and the result about -0.57.
    d = std::sqrt(std::min(glm::dot(toTop, toTop), glm::dot(toDiagonal, toDiagonal))) * Sign(q.x - q.y);
  }
  // Undoes the scaling of p, so the distance is in quad units again.
  return d / Scale;
}

// An arrow pointing right: a shaft and a triangular head. The shaft runs on into the head: were
// they only to touch, both distances would be near zero along the join and the anti-aliased edge
// would show there as a faint line across the arrow.
float ArrowDistance(Vector2 p) {
  // The shaft spans x from -0.9 to 0.4 and the head starts at 0.1, an overlap of 0.3.
  const float shaft = BoxDistance(p - Vector2(-0.25f, 0), Vector2(0.65f, 0.25f));
  const float head = TriangleDistance(p, Vector2(0.1f, 0.75f), Vector2(0.9f, 0), Vector2(0.1f, -0.75f));
  return std::min(shaft, head);
}

float CheckDistance(Vector2 p) {
  constexpr float HalfThickness = 0.16f;
  const Vector2 corner(-0.25f, -0.55f);
  const float shortStroke = SegmentDistance(p, Vector2(-0.75f, 0.0f), corner);
  const float longStroke = SegmentDistance(p, corner, Vector2(0.75f, 0.6f));
  // Subtracting the half thickness turns the two lines, which share the corner, into strokes 0.32
  // wide with round ends.
  return std::min(shortStroke, longStroke) - HalfThickness;
}

// A disc with an engraved ring near its rim.
float CoinDistance(Vector2 p) {
  const float radius = glm::length(p);
  const float disc = radius - 1.0f;
  const float groove = std::abs(radius - 0.75f) - 0.06f;
  // The maximum with the negated groove cuts the band from 0.69 to 0.81 out of the disc: at radius
  // 0.75 it gives 0.06, which is outside.
  return std::max(disc, -groove);
}

// A head above rounded shoulders.
float PersonDistance(Vector2 p) {
  const float head = glm::length(p - Vector2(0, 0.45f)) - 0.4f;
  // A circle about (0, -1), cut off below y = -1. Its top at -0.1 leaves a gap of 0.15 under the
  // head, whose lowest point is 0.05.
  const float shoulders = std::max(glm::length(p - Vector2(0, -1.0f)) - 0.9f, -(p.y + 1.0f));
  return std::min(head, shoulders);
}

}  // namespace

float SpriteDistance(SpriteKind kind, Vector2 uv, float aspect) {
  // Centred coordinates: the quad spans -1..1 on both axes.
  const Vector2 p = (uv - Vector2(0.5f, 0.5f)) * 2.0f;
  switch (kind) {
    case SpriteKind::None:
      // Scaling x by the aspect measures both axes in half heights. The kinds from Circle on skip
      // this and stretch with the quad.
      return BoxDistance({p.x * aspect, p.y}, {aspect, 1});
    case SpriteKind::RoundedRectangle: {
      const Vector2 halfSize(aspect, 1);
      const float radius = 0.5f * std::min(aspect, 1.0f);
      // The box is shrunk by the radius and grown back, which rounds its corners. At aspect 2 the
      // half size (2, 1) becomes (1.5, 0.5) plus a radius of 0.5.
      return BoxDistance({p.x * aspect, p.y}, halfSize - Vector2(radius, radius)) - radius;
    }
    case SpriteKind::Circle:
      return glm::length(p) - 1.0f;
    case SpriteKind::Ring:
      return std::abs(glm::length(p) - 0.8f) - 0.2f;
    case SpriteKind::Star:
      return StarDistance(p);
    case SpriteKind::Heart:
      return HeartDistance(p);
    case SpriteKind::Arrow:
      return ArrowDistance(p);
    case SpriteKind::Check:
      return CheckDistance(p);
    case SpriteKind::Coin:
      return CoinDistance(p);
    case SpriteKind::Person:
      return PersonDistance(p);
  }
  // A value matching no case counts as outside.
  return 1;
}

float SpriteCoverage(SpriteKind kind, Vector2 uv, float aspect, float edgeWidth) {
  const float distance = SpriteDistance(kind, uv, aspect);
  // A zero or negative width gives a hard edge and keeps the division below from running.
  if (edgeWidth <= 0) return distance <= 0 ? 1.0f : 0.0f;
  // The ramp is centred on the edge: with a width of 0.02, distance 0 gives 0.5, 0.005 gives 0.25,
  // and 0.01 or more gives 0.
  return std::clamp(0.5f - distance / edgeWidth, 0.0f, 1.0f);
}

SpriteMask RasterizeSprite(SpriteKind kind, int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("sprite mask size must be positive");
  SpriteMask mask{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // One pixel in distance units (half the height spans 1).
  const float pixel = 2.0f / static_cast<float>(height);
  for (int row = 0; row < height; ++row) {
    // Row 0 is the top of the mask while v points up, hence the flip. The added half samples pixel
    // centres: with 4 rows, row 0 has v = 0.875.
    const float v = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
    for (int column = 0; column < width; ++column) {
      const float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
      const float coverage = SpriteCoverage(kind, {u, v}, aspect, pixel);
      // Widening before the multiplication keeps the index from overflowing int on large masks.
      mask.alpha[static_cast<std::size_t>(row) * width + column] =
          static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
    }
  }
  return mask;
}

}  // namespace engine::ui
