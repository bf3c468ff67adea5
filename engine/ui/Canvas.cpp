#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::ui {

void Canvas::SetReferenceResolution(Vector2 resolution) {
  if (!(resolution.x > 0 && resolution.y > 0))
    throw std::invalid_argument("canvas reference resolution must be positive");
  _referenceResolution = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
  _matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

float Canvas::ScaleFactor(Vector2 screenSize) const {
  // Blending in log space keeps the result between the two ratios for any aspect.
  const float widthLog = std::log2(screenSize.x / _referenceResolution.x);
  const float heightLog = std::log2(screenSize.y / _referenceResolution.y);
  return std::exp2(widthLog + (heightLog - widthLog) * _matchWidthOrHeight);
}

}  // namespace engine::ui
