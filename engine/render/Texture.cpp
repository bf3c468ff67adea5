#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::render {

namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture::Texture(int width, int height, const Color& fill) : _width(width), _height(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
  _pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SetPixel(x, y, fill);
  }
  _version = 1;
}

std::size_t Texture::Offset(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("texture pixel out of range");
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
}

Color Texture::GetPixel(int x, int y) const {
  const std::size_t offset = Offset(x, y);
  return {_pixels[offset] / 255.0f, _pixels[offset + 1] / 255.0f, _pixels[offset + 2] / 255.0f,
          _pixels[offset + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, const Color& color) {
  const std::size_t offset = Offset(x, y);
  _pixels[offset] = ToByte(color.r);
  _pixels[offset + 1] = ToByte(color.g);
  _pixels[offset + 2] = ToByte(color.b);
  _pixels[offset + 3] = ToByte(color.a);
  ++_version;
}

void Texture::SetPixels(std::vector<std::uint8_t> pixels) {
  if (pixels.size() != _pixels.size()) throw std::invalid_argument("texture pixels do not match its size");
  _pixels = std::move(pixels);
  ++_version;
}

}  // namespace engine::render
