#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

// How much of an image is shown.
enum class FillMethod { None, Horizontal, Radial360 };

// Where the fill starts: Left or Right for a horizontal fill (Bottom and Top act as Left); the
// direction from the centre where a radial fill starts.
enum class FillOrigin { Left, Right, Bottom, Top };

// The fill settings an Image passes to the renderer with each quad.
struct ImageFill {
  FillMethod method = FillMethod::None;
  float amount = 1;  // 0..1
  FillOrigin origin = FillOrigin::Left;
  bool clockwise = true;  // radial fills only

  friend bool operator==(const ImageFill&, const ImageFill&) = default;
};

// 1 where the fill shows the point of the quad (uv 0..1, y up), else 0.
float FillCoverage(const ImageFill& fill, Vector2 uv);

}  // namespace engine::ui
