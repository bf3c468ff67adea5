/*
 * Keeps one byte per cell plus a running count of dirty cells, so the clean share needs no scan of
 * the grid. ClearStroke is a chain of ClearCircle calls, which alone turn cells clean and lower
 * the count; Reset restores both together. WriteTo only reads the cells and turns them into
 * pixels.
 */
#include "game/MiniGames/Wiping/WipingMask.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Brindle::MiniGames::Wiping {

namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

WipingMask::WipingMask(int width, int height) : _width(width), _height(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a wiping mask needs a positive size");
  Reset();
}

void WipingMask::Reset() {
  _dirty.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 1);
  _dirtyCount = _width * _height;
}

int WipingMask::ClearCircle(engine::Vector2 uv, float radius) {
  const float cx = uv.x * static_cast<float>(_width);
  const float cy = uv.y * static_cast<float>(_height);
  // The radius is scaled by the width for both axes, so the wiped area is round in cells. On a 96
  // by 128 mask a radius of 0.08 is 7.68 cells. The box around it is clipped to the grid, so uv
  // may lie outside 0..1.
  const float r = radius * static_cast<float>(_width);
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - r)));
  const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(cx + r)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - r)));
  const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(cy + r)));
  int cleared = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx;
      const float dy = static_cast<float>(y) + 0.5f - cy;
      std::uint8_t& cell = _dirty[Index(x, y)];
      // Only cells still dirty are counted, so overlapping circles never lower _dirtyCount twice
      // for one cell.
      if (cell && dx * dx + dy * dy <= r * r) {
        cell = 0;
        ++cleared;
      }
    }
  }
  _dirtyCount -= cleared;
  return cleared;
}

int WipingMask::ClearStroke(engine::Vector2 a, engine::Vector2 b, float radius) {
  // Circles half a radius apart leave no gaps along the stroke.
  const float length = glm::length((b - a) * engine::Vector2(1, static_cast<float>(_height) / _width));
  // Length is in shares of the width, like radius, which must be above zero. A stroke of 0.1 with
  // radius 0.08 gives ceil(0.1 / 0.04) = 3 steps and 4 circles. Equal ends give one step, whose
  // second circle finds nothing left.
  const int steps = std::max(1, static_cast<int>(std::ceil(length / (radius * 0.5f))));
  int cleared = 0;
  for (int i = 0; i <= steps; ++i)
    cleared += ClearCircle(a + (b - a) * (static_cast<float>(i) / steps), radius);
  return cleared;
}

float WipingMask::CleanShare() const {
  return 1 - static_cast<float>(_dirtyCount) / static_cast<float>(_width * _height);
}

void WipingMask::WriteTo(engine::render::Texture& texture, const engine::Color& grime) const {
  if (texture.Width() != _width || texture.Height() != _height)
    throw std::invalid_argument("the grime texture must match the wiping mask's size");
  std::vector<std::uint8_t> pixels(_dirty.size() * 4);
  const std::uint8_t rgb[] = {ToByte(grime.r), ToByte(grime.g), ToByte(grime.b)};
  const std::uint8_t alpha = ToByte(grime.a);
  for (std::size_t i = 0; i < _dirty.size(); ++i) {
    pixels[i * 4] = rgb[0];
    pixels[i * 4 + 1] = rgb[1];
    pixels[i * 4 + 2] = rgb[2];
    pixels[i * 4 + 3] = _dirty[i] ? alpha : 0;
  }
  texture.SetPixels(std::move(pixels));
}

}  // namespace Brindle::MiniGames::Wiping
