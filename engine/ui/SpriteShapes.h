#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/SpriteShape.h"

namespace engine::ui {

// A sprite shape registration that was refused, or a name or id nobody registered.
class SpriteShapeError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The sprite shapes of one scene's UI: the plain rectangle (the default SpriteId) and those the game
// registers at start-up, each under a name and given the next id. The renderer builds its UI program
// from them, so the engine's shaders name no shape of their own beyond the rectangle.
class SpriteShapes {
 public:
  // The name of the default id's shape.
  static constexpr std::string_view RectangleName = "Rectangle";

  SpriteShapes();

  // Adds a shape and returns its id; throws SpriteShapeError when the name is empty, not one printable
  // line or taken, or the GLSL or the C++ distance is missing.
  SpriteId Register(SpriteShape shape);
  // The id of a registered shape; throws SpriteShapeError naming the shape and the registered ones.
  SpriteId Find(std::string_view name) const;
  bool Contains(std::string_view name) const;
  // The shape of an id; throws SpriteShapeError for an id this registry did not give.
  const SpriteShape& Get(SpriteId id) const;
  // Every shape in id order, the rectangle first.
  const std::vector<SpriteShape>& All() const { return _shapes; }
  // Changes with every registration and differs between registries, so a program built from one
  // state of one registry can tell when it is out of date.
  std::uint64_t Revision() const { return _revision; }

  // Signed distance from uv (0,0 lower left to 1,1 upper right) to the shape's edge, as the renderer
  // evaluates it per pixel.
  float Distance(SpriteId id, Vector2 uv, float aspect = 1) const;
  // How much of the point the shape covers: 1 inside, 0 outside, and with edgeWidth > 0 (in the
  // distance's units) a linear ramp of that width centred on the edge, for anti-aliasing.
  float Coverage(SpriteId id, Vector2 uv, float aspect = 1, float edgeWidth = 0) const;

 private:
  std::vector<SpriteShape> _shapes;
  std::uint64_t _revision;
};

// An alpha mask of a sprite, rows from the top, one byte a pixel.
struct SpriteMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// Samples the sprite at pixel centres into a mask with anti-aliased edges.
SpriteMask RasterizeSprite(const SpriteShapes& shapes, SpriteId id, int width, int height);

}  // namespace engine::ui
