/*
 * Describes each shape as a signed distance, negative inside and positive outside, in centred
 * coordinates where the circle has radius 1. One table ties a kind to its name, its GLSL and its
 * C++ function. Register hands the rows to a UI's shapes, Name turns a kind into the registered
 * name, and Id looks that name up, so Register has to come before Id on the same shapes. Show runs
 * the whole sequence for one image.
 */
#include "game/UI/GameSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteDistance.h"
#include "engine/ui/UiSystem.h"

namespace Brindle::UI {

namespace {

using engine::Vector2;
using engine::ui::sdf::BoxDistance;
using engine::ui::sdf::SegmentDistance;
using engine::ui::sdf::Sign;
using engine::ui::sdf::TriangleDistance;

// Each shape's distance in C++ with its GLSL beside it: the two must stay the same function.

float RoundedRectangleDistance(Vector2 p, float aspect) {
  // The corners keep the radius of the short side rather than stretching.
  const Vector2 halfSize(aspect, 1);
  // Half of the shorter half-side: aspect 3 gives radius 0.5 around an inner box of 2.5 by 0.5,
  // and aspect 0.4 gives radius 0.2. Taking the radius off the box and then off the distance
  // rounds the corners without moving the outer sides.
  const float radius = 0.5f * std::min(aspect, 1.0f);
  return BoxDistance({p.x * aspect, p.y}, halfSize - Vector2(radius, radius)) - radius;
}
constexpr const char* RoundedRectangleGlsl = R"(
  float radius = 0.5 * min(aspect, 1.0);
  return BoxDistance(vec2(p.x * aspect, p.y), vec2(aspect, 1.0) - vec2(radius)) - radius;)";

float CircleDistance(Vector2 p, float) {
  return glm::length(p) - 1.0f;
}
constexpr const char* CircleGlsl = "  return length(p) - 1.0;";

float RingDistance(Vector2 p, float) {
  // The band is centred on radius 0.8 and reaches 0.2 to each side, so it is solid from 0.6 to
  // 1.0.
  return std::abs(glm::length(p) - 0.8f) - 0.2f;
}
constexpr const char* RingGlsl = "  return abs(length(p) - 0.8) - 0.2;";

// A five-pointed star with a point upwards; outer radius 1.
float StarDistance(Vector2 p, float) {
  constexpr float OuterRadius = 1.0f;
  constexpr float InnerRatio = 0.45f;
  // k1 is (cos 36°, -sin 36°) and k2 its mirror image. They are the normals of the lines the point
  // is folded across, which brings all five arms onto the top one so that a single edge needs
  // measuring.
  const Vector2 k1(0.809016994f, -0.587785252f);
  const Vector2 k2(-k1.x, k1.y);
  p.x = std::abs(p.x);
  // Reflects the point only when it lies on the normal's positive side; the max with 0 leaves
  // other points where they are.
  p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
  p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
  p.x = std::abs(p.x);
  p.y -= OuterRadius;
  // The edge from the tip, now the origin, to the inner corner at about (0.26, 0.36), which is
  // 0.45 along the direction 36° from upright.
  const Vector2 ba = InnerRatio * Vector2(-k1.y, k1.x) - Vector2(0, 1);
  const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, OuterRadius);
  // The cross product gives the side of the edge: the star's centre is (0, -1) by now and yields
  // about -0.26, so the inside is negative.
  return glm::length(p - ba * h) * Sign(p.y * ba.x - p.x * ba.y);
}
constexpr const char* StarGlsl = R"(
  const vec2 k1 = vec2(0.809016994, -0.587785252);
  const vec2 k2 = vec2(-0.809016994, -0.587785252);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= 1.0;
  vec2 ba = 0.45 * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, 1.0);
  return length(p - ba * h) * Sign(p.y * ba.x - p.x * ba.y);)";

// A heart with its point at the bottom, filling the quad.
float HeartDistance(Vector2 p, float) {
  constexpr float Scale = 0.62f;  // the unit heart is about 1.2 wide and 1.06 tall
  // Moves into the unit heart, whose point is at the origin. On the quad the point lands near y =
  // -0.81 and the lobes reach about 0.97.
  Vector2 q = p * Scale + Vector2(0, 0.5f);
  q.x = std::abs(q.x);
  float d;
  // Past the line x + y = 1 the lobe's arc is the nearest outline. Elsewhere it is the notch at
  // (0, 1) or the straight side along x = y.
  if (q.y + q.x > 1.0f) {
    d = glm::length(q - Vector2(0.25f, 0.75f)) - std::sqrt(2.0f) / 4.0f;
  } else {
    const Vector2 toTop = q - Vector2(0, 1);
    // Projects onto the diagonal; the max stops at the origin, so a point below the heart is
    // measured to its tip.
    const Vector2 toDiagonal = q - 0.5f * std::max(q.x + q.y, 0.0f) * Vector2(1, 1);
    d = std::sqrt(std::min(glm::dot(toTop, toTop), glm::dot(toDiagonal, toDiagonal))) * Sign(q.x - q.y);
  }
  // Distances were shrunk by Scale along with the point, so dividing brings them back to the units
  // the other shapes use.
  return d / Scale;
}
constexpr const char* HeartGlsl = R"(
  const float scale = 0.62;
  vec2 q = p * scale + vec2(0.0, 0.5);
  q.x = abs(q.x);
  float d;
  if (q.y + q.x > 1.0) {
    d = length(q - vec2(0.25, 0.75)) - sqrt(2.0) / 4.0;
  } else {
    vec2 toTop = q - vec2(0.0, 1.0);
    vec2 toDiagonal = q - 0.5 * max(q.x + q.y, 0.0) * vec2(1.0);
    d = sqrt(min(dot(toTop, toTop), dot(toDiagonal, toDiagonal))) * Sign(q.x - q.y);
  }
  return d / scale;)";

// An arrow pointing right: a shaft and a triangular head. The shaft runs on into the head: were
// they only to touch, both distances would be near zero along the join and the anti-aliased edge
// would show there as a faint line across the arrow.
float ArrowDistance(Vector2 p, float) {
  // The shaft spans x from -0.9 to 0.4 and the head starts at 0.1, so they overlap by 0.3.
  const float shaft = BoxDistance(p - Vector2(-0.25f, 0), Vector2(0.65f, 0.25f));
  const float head = TriangleDistance(p, Vector2(0.1f, 0.75f), Vector2(0.9f, 0), Vector2(0.1f, -0.75f));
  return std::min(shaft, head);
}
constexpr const char* ArrowGlsl = R"(
  float shaft = BoxDistance(p - vec2(-0.25, 0.0), vec2(0.65, 0.25));
  float head = TriangleDistance(p, vec2(0.1, 0.75), vec2(0.9, 0.0), vec2(0.1, -0.75));
  return min(shaft, head);)";

float CheckDistance(Vector2 p, float) {
  constexpr float HalfThickness = 0.16f;
  const Vector2 corner(-0.25f, -0.55f);
  const float shortStroke = SegmentDistance(p, Vector2(-0.75f, 0.0f), corner);
  const float longStroke = SegmentDistance(p, corner, Vector2(0.75f, 0.6f));
  // Taking the half thickness off the distance to the bare segments gives strokes 0.32 wide with
  // round ends, joined at the shared corner.
  return std::min(shortStroke, longStroke) - HalfThickness;
}
constexpr const char* CheckGlsl = R"(
  vec2 corner = vec2(-0.25, -0.55);
  float shortStroke = SegmentDistance(p, vec2(-0.75, 0.0), corner);
  float longStroke = SegmentDistance(p, corner, vec2(0.75, 0.6));
  return min(shortStroke, longStroke) - 0.16;)";

// A disc with an engraved ring near its rim.
float CoinDistance(Vector2 p, float) {
  const float radius = glm::length(p);
  const float disc = radius - 1.0f;
  // Negative within the groove, from 0.69 to 0.81. Negating it in the max cuts it out of the disc:
  // radius 0.75 gives max(-0.25, 0.06), which is outside.
  const float groove = std::abs(radius - 0.75f) - 0.06f;
  return std::max(disc, -groove);
}
constexpr const char* CoinGlsl = R"(
  float radius = length(p);
  return max(radius - 1.0, -(abs(radius - 0.75) - 0.06));)";

// A head above rounded shoulders.
float PersonDistance(Vector2 p, float) {
  const float head = glm::length(p - Vector2(0, 0.45f)) - 0.4f;
  // A circle of radius 0.9 around the bottom edge, cut off below y = -1. Its top is at -0.1 and
  // the head ends at 0.05, which leaves a gap of 0.15.
  const float shoulders = std::max(glm::length(p - Vector2(0, -1.0f)) - 0.9f, -(p.y + 1.0f));
  return std::min(head, shoulders);
}
constexpr const char* PersonGlsl = R"(
  float head = length(p - vec2(0.0, 0.45)) - 0.4;
  float shoulders = max(length(p - vec2(0.0, -1.0)) - 0.9, -(p.y + 1.0));
  return min(head, shoulders);)";

struct Definition {
  SpriteKind kind;
  const char* name;
  const char* glsl;
  float (*distance)(Vector2, float);
};

// None has no row because Name answers it before searching. The count must match the rows: a
// larger one would leave entries with null names.
constexpr std::array<Definition, 9> Definitions{{
    {SpriteKind::RoundedRectangle, "RoundedRectangle", RoundedRectangleGlsl, RoundedRectangleDistance},
    {SpriteKind::Circle, "Circle", CircleGlsl, CircleDistance},
    {SpriteKind::Ring, "Ring", RingGlsl, RingDistance},
    {SpriteKind::Star, "Star", StarGlsl, StarDistance},
    {SpriteKind::Heart, "Heart", HeartGlsl, HeartDistance},
    {SpriteKind::Arrow, "Arrow", ArrowGlsl, ArrowDistance},
    {SpriteKind::Check, "Check", CheckGlsl, CheckDistance},
    {SpriteKind::Coin, "Coin", CoinGlsl, CoinDistance},
    {SpriteKind::Person, "Person", PersonGlsl, PersonDistance},
}};

}  // namespace

void GameSprites::Register(engine::ui::SpriteShapes& shapes) {
  for (const Definition& definition : Definitions) {
    // Checked shape by shape, so repeated calls add nothing and a partly filled registry receives
    // just what it lacks.
    if (shapes.Contains(definition.name)) continue;
    shapes.Register({definition.name, definition.glsl, definition.distance});
  }
}

std::string_view GameSprites::Name(SpriteKind kind) {
  if (kind == SpriteKind::None) return engine::ui::SpriteShapes::RectangleName;
  const auto found = std::find_if(Definitions.begin(), Definitions.end(),
                                  [&](const Definition& definition) { return definition.kind == kind; });
  // Reached by a kind that was added to the enum without a row here, or by a value cast from
  // outside it.
  if (found == Definitions.end())
    throw std::invalid_argument("no sprite shape for kind " + std::to_string(static_cast<int>(kind)));
  return found->name;
}

engine::ui::SpriteId GameSprites::Id(const engine::ui::SpriteShapes& shapes, SpriteKind kind) {
  return shapes.Find(Name(kind));
}

void GameSprites::Show(engine::ui::Image& image, SpriteKind kind) {
  engine::ui::SpriteShapes& shapes = engine::ui::UiSystem::Of(image.GetGameObject().GetScene()).Sprites();
  // A screen built alone, in a scene of its own, brings the shapes it shows.
  Register(shapes);
  // The id is looked up in the image's own scene, the same shapes that were just filled.
  image.SetSprite(Id(shapes, kind));
}

}  // namespace Brindle::UI
