/*
 * Converts between RGB and HSV by splitting the hue circle into six sectors of one sixth each.
 */
#include "engine/render/ColorHsv.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

Hsv RGBToHSV(const Color& rgb) {
  const float maxChannel = std::max({rgb.r, rgb.g, rgb.b});
  const float minChannel = std::min({rgb.r, rgb.g, rgb.b});
  const float chroma = maxChannel - minChannel;
  Hsv hsv;
  hsv.v = maxChannel;
  hsv.s = maxChannel > 0 ? chroma / maxChannel : 0;
  // A grey has no hue; it stays 0, and the divisions by chroma are skipped.
  if (chroma <= 0) return hsv;
  float sector;
  if (maxChannel == rgb.r) {
    sector = (rgb.g - rgb.b) / chroma;
  } else if (maxChannel == rgb.g) {
    sector = 2 + (rgb.b - rgb.r) / chroma;
  } else {
    sector = 4 + (rgb.r - rgb.g) / chroma;
  }
  hsv.h = sector / 6;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives sector -0.5, so hue -0.083 becomes
  // 0.917.
  if (hsv.h < 0) hsv.h += 1;
  return hsv;
}

Color HSVToRGB(float h, float s, float v) {
  const float wrapped = h - std::floor(h);
  const float sector = wrapped * 6;
  // A tiny negative hue can round to a wrapped value of 1; the remainder turns sector 6 into 0.
  const int index = static_cast<int>(sector) % 6;
  const float fraction = sector - std::floor(sector);
  const float p = v * (1 - s);
  const float q = v * (1 - s * fraction);
  const float t = v * (1 - s * (1 - fraction));
  switch (index) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

}  // namespace engine::render
