#pragma once

#include "engine/core/Math.h"

namespace engine::render {

// Hue, saturation and value, each in 0..1 (hue 0 and 1 are both red).
struct Hsv {
  float h = 0, s = 0, v = 0;
};

// Converts an RGB colour to hue, saturation and value; alpha is dropped.
Hsv RGBToHSV(const Color& rgb);
// Converts hue, saturation and value to an opaque RGB colour; hue wraps around 1.
Color HSVToRGB(float h, float s, float v);

}  // namespace engine::render
