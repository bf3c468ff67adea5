/*
 * Keeps one process-wide list of woken canvases and works out the scale between screen pixels and
 * canvas units. Awake adds a canvas, and OnDestroy and the destructor both remove it through
 * Forget, which does nothing the second time.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::ui {

namespace {

std::vector<Canvas*>& AwokenCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

const std::vector<Canvas*>& Canvas::Awoken() {
  return AwokenCanvases();
}

Canvas::~Canvas() {
  Forget();
}

void Canvas::Awake() {
  AwokenCanvases().push_back(this);
}

void Canvas::OnDestroy() {
  Forget();
}

void Canvas::Forget() {
  auto& canvases = AwokenCanvases();
  canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
  // Written as a negation so that NaN is refused too.
  if (!(resolution.x > 0 && resolution.y > 0))
    throw std::invalid_argument("canvas reference resolution must be positive");
  _referenceResolution = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
  _matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

// With the default 1080x1920 reference and an even blend, a 2160x1920 screen gives logs 1 and 0,
// so the factor is 2^0.5, about 1.41.
float Canvas::ScaleFactor(Vector2 screenSize) const {
  // Blending in log space keeps the result between the two ratios for any aspect.
  const float widthLog = std::log2(screenSize.x / _referenceResolution.x);
  const float heightLog = std::log2(screenSize.y / _referenceResolution.y);
  return std::exp2(widthLog + (heightLog - widthLog) * _matchWidthOrHeight);
}

}  // namespace engine::ui
