/*
 * Holds the sprite shapes of a UI and evaluates them by id. Register checks and appends a shape
 * and hands out its index as the id; Find gets the same id back from the name. Distance, Coverage
 * and RasterizeSprite build on each other, and all reach the shape through Get, which throws on an
 * unknown id. The revision changes with each registration, so a reader can tell that the set has
 * grown.
 */
#include "engine/ui/SpriteShapes.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/ui/SpriteDistance.h"

namespace engine::ui {

namespace {

std::uint64_t NextRevision() {
  // One counter serves all registries, so each call yields a number not given out before, starting
  // at 1. Being atomic, it can be called from several threads.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

SpriteShapes::SpriteShapes() : _revision(NextRevision()) {
  // Must be the first shape, since a default SpriteId has index 0. The GLSL and the C++ below
  // state the same distance and have to change together.
  _shapes.push_back({std::string(RectangleName),
                     "return BoxDistance(vec2(p.x * aspect, p.y), vec2(aspect, 1.0));",
                     [](Vector2 p, float aspect) {
                       return sdf::BoxDistance({p.x * aspect, p.y}, {aspect, 1});
                     }});
}

// All checks run before anything is stored, so a rejected shape leaves the registry and its
// revision as they were.
SpriteId SpriteShapes::Register(SpriteShape shape) {
  if (shape.name.empty()) throw SpriteShapeError("a sprite shape needs a name");
  // The name also appears in the generated shader source.
  if (std::any_of(shape.name.begin(), shape.name.end(),
                  [](char c) { return static_cast<unsigned char>(c) < ' '; }))
    throw SpriteShapeError("a sprite shape's name must be one line of printable text");
  // Names must be unique, because Find stops at the first match.
  if (Contains(shape.name))
    throw SpriteShapeError("the sprite shape \"" + shape.name + "\" is already registered");
  // Both forms are required: the C++ one is called by Distance and would throw there if it were
  // empty.
  if (shape.glslDistance.empty() || !shape.distance) {
    throw SpriteShapeError("the sprite shape \"" + shape.name + "\" needs its distance in both GLSL and C++");
  }
  _shapes.push_back(std::move(shape));
  _revision = NextRevision();
  // The id is the position just filled: the first shape registered after the built-in rectangle
  // gets 1.
  return SpriteId{static_cast<int>(_shapes.size()) - 1};
}

bool SpriteShapes::Contains(std::string_view name) const {
  return std::any_of(_shapes.begin(), _shapes.end(),
                     [&](const SpriteShape& shape) { return shape.name == name; });
}

SpriteId SpriteShapes::Find(std::string_view name) const {
  for (std::size_t i = 0; i < _shapes.size(); ++i) {
    if (_shapes[i].name == name) return SpriteId{static_cast<int>(i)};
  }
  // Lists the known names in the error, so that a misspelt one is easy to spot.
  std::string registered;
  for (const SpriteShape& shape : _shapes) registered += (registered.empty() ? "" : ", ") + shape.name;
  throw SpriteShapeError("no sprite shape named \"" + std::string(name) + "\" is registered (there are " +
                         registered + ")");
}

const SpriteShape& SpriteShapes::Get(SpriteId id) const {
  // The sign is tested first, as a negative index cast to size_t would become a huge number.
  if (id.index < 0 || static_cast<std::size_t>(id.index) >= _shapes.size()) {
    throw SpriteShapeError("sprite id " + std::to_string(id.index) + " is not registered with this UI");
  }
  return _shapes[static_cast<std::size_t>(id.index)];
}

float SpriteShapes::Distance(SpriteId id, Vector2 uv, float aspect) const {
  // Centred coordinates: the quad spans -1..1 on both axes.
  return Get(id).distance((uv - Vector2(0.5f, 0.5f)) * 2.0f, aspect);
}

float SpriteShapes::Coverage(SpriteId id, Vector2 uv, float aspect, float edgeWidth) const {
  const float distance = Distance(id, uv, aspect);
  // A width of zero or less means a hard edge, with the edge itself counted as covered.
  if (edgeWidth <= 0) return distance <= 0 ? 1.0f : 0.0f;
  // Half covered at the edge, full from half a width inside, none from half a width outside.
  return std::clamp(0.5f - distance / edgeWidth, 0.0f, 1.0f);
}

SpriteMask RasterizeSprite(const SpriteShapes& shapes, SpriteId id, int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("sprite mask size must be positive");
  SpriteMask mask{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
  // A mask of 200 by 100 has aspect 2 and a pixel of 0.02, so the soft edge is one pixel high.
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // One pixel in distance units (half the height spans 1).
  const float pixel = 2.0f / static_cast<float>(height);
  for (int row = 0; row < height; ++row) {
    // Samples pixel centres from the top row down, while v grows upwards: with 100 rows, row 0 has
    // v = 0.995.
    const float v = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
    for (int column = 0; column < width; ++column) {
      const float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
      const float coverage = shapes.Coverage(id, {u, v}, aspect, pixel);
      // Coverage 0..1 becomes 0..255, rounded to the nearest: 0.25 gives 64.
      mask.alpha[static_cast<std::size_t>(row) * width + column] =
          static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
    }
  }
  return mask;
}

}  // namespace engine::ui
