#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SpriteShape.h"

namespace engine::ui {

// What a quad shows: a procedural sprite, or a glyph from the UI system's atlas.
enum class UiDrawKind { Sprite, Glyph };

// One quad for the renderer, in screen pixels (origin at the lower left, y up). The quad is its
// centre and size turned counter-clockwise by rotation about the centre (shear and mirroring of
// scaled, rotated parents are not kept). Sprites are evaluated with SpriteShapes::Coverage and FillCoverage
// over uv 0..1 (y up) and multiplied by colour; glyphs sample the atlas alpha between uvTopLeft (at
// the quad's upper-left corner) and uvBottomRight, where atlas v grows with the row in memory.
// Pixels outside clip are not drawn.
struct UiDrawCommand {
  UiDrawKind kind = UiDrawKind::Sprite;
  Vector2 center{0, 0};
  Vector2 size{0, 0};
  float rotation = 0;  // radians
  Color color{1, 1, 1, 1};
  SpriteId sprite;
  ImageFill fill;
  Vector2 uvTopLeft{0, 0};
  Vector2 uvBottomRight{0, 0};
  Rect clip;

  // The corners: lower-left, lower-right, upper-right, upper-left (before rotation).
  std::array<Vector2, 4> Corners() const;
};

}  // namespace engine::ui
