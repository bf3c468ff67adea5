#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine::render {

// The light's orthographic view for a square shadow map, and the size of one map texel.
struct ShadowProjection {
  Matrix4 viewProjection{1};
  float texelSize = 0;   // world units across one texel
  float texelDepth = 0;  // texelSize as a share of the view's depth range
};

// A rectangle of shadow map texels, from x0, y0 up to but not including x1, y1.
struct TexelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  // True when it holds no texel.
  bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
  // True when both hold a texel in common.
  bool Overlaps(const TexelRect& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  // The smallest rectangle holding both (either may be empty).
  TexelRect Join(const TexelRect& other) const;
};

// The texels of a square map of mapSize that a world box can draw into, with a texel to spare
// on each side for rasterisation's rounding.
TexelRect ShadowTexels(const ShadowProjection& projection, const Bounds& world, int mapSize);

// Fits the light's view around the shadows that can be seen: across the light, the overlap of the
// casters' and the receivers' extents (no shadow falls outside it); along the light, both whole.
// The view's size goes up in steps and its corner snaps to whole texels, so shadow edges keep
// still while things move within it. Bounds are world boxes; mapSize is in texels.
ShadowProjection FitShadowProjection(const Vector3& lightDirection, const Bounds& casters,
                                     const Bounds& receivers, int mapSize);

}  // namespace engine::render
