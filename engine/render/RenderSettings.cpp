/*
 * Picks the ambient colour for a surface from the vertical part of its normal, blending the
 * configured colours with alpha fixed at 1, or returning the flat colour unchanged.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine::render {

namespace {

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

Color AmbientFor(const RenderSettings& settings, const Vector3& normal) {
  const float up = std::clamp(normal.y, -1.0f, 1.0f);
  switch (settings.ambientSource) {
    case AmbientSource::Sky:
      // Maps -1..1 to 0..1, so a sideways normal gets an even mix.
      return Mix(settings.groundColor, settings.skyColor, up * 0.5f + 0.5f);
    case AmbientSource::Gradient:
      return up >= 0 ? Mix(settings.equatorColor, settings.skyColor, up)
                     : Mix(settings.equatorColor, settings.groundColor, -up);
    case AmbientSource::Flat:
      break;
  }
  return settings.ambientColor;
}

}  // namespace engine::render
