#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

// The procedural sprites an Image can show. None fills the whole rectangle.
enum class SpriteKind { None, RoundedRectangle, Circle, Ring, Star, Heart, Arrow, Check, Coin, Person };

// Shapes are defined on the quad with uv (0,0) at the lower left and (1,1) at the upper right; the
// renderer evaluates the same functions per pixel, tests evaluate them on the CPU.

// Signed distance from uv to the shape's edge, negative inside, measured in half the quad's height.
// aspect (width / height) keeps rounded corners round on wide quads; the other shapes stretch.
float SpriteDistance(SpriteKind kind, Vector2 uv, float aspect = 1);
// How much of the point the shape covers: 1 inside, 0 outside, and with edgeWidth > 0 (in the
// distance's units) a linear ramp of that width centred on the edge, for anti-aliasing.
float SpriteCoverage(SpriteKind kind, Vector2 uv, float aspect = 1, float edgeWidth = 0);

// An alpha mask of a sprite, rows from the top, one byte a pixel.
struct SpriteMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// Samples the sprite at pixel centres into a mask with anti-aliased edges.
SpriteMask RasterizeSprite(SpriteKind kind, int width, int height);

}  // namespace engine::ui
