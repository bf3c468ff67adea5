/*
 * Keeps an image as one flat byte vector sized width * height * 4 at construction. Colours go in
 * through ToBytes and come back as byte / 255, so a read returns the rounded value, not the exact
 * float written. SetPixel and SetPixels raise _version once the bytes have changed.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::render {

namespace {

std::uint8_t ToByte(float channel) {
  // Rounding to nearest, not truncating, lets a byte read as b / 255 be written back unchanged;
  // 0.5 gives 127.5, stored as 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::size_t ByteCount(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
  // Widened before multiplying: in 32-bit int, 32768 * 16384 * 4 would overflow.
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

Texture::Texture(int width, int height, const Color& fill)
    : _width(width), _height(height), _pixels(ByteCount(width, height)) {
  // The colour is converted once; the scene builds many textures, and every start pays for them.
  const std::array<std::uint8_t, 4> bytes = ToBytes(fill);
  for (std::size_t offset = 0; offset < _pixels.size(); offset += 4) {
    std::copy(bytes.begin(), bytes.end(), _pixels.begin() + static_cast<std::ptrdiff_t>(offset));
  }
}

// Checks nothing itself; FromPixels matches the byte count first.
Texture::Texture(int width, int height, CheckedPixels pixels)
    : _width(width), _height(height), _pixels(std::move(pixels.bytes)) {}

Texture Texture::FromPixels(int width, int height, std::vector<std::uint8_t> pixels) {
  if (pixels.size() != ByteCount(width, height))
    throw std::invalid_argument("texture pixels do not match its size");
  return Texture(width, height, CheckedPixels{std::move(pixels)});
}

std::array<std::uint8_t, 4> Texture::ToBytes(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

std::size_t Texture::Offset(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("texture pixel out of range");
  // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
}

Color Texture::GetPixel(int x, int y) const {
  const std::size_t offset = Offset(x, y);
  return {_pixels[offset] / 255.0f, _pixels[offset + 1] / 255.0f, _pixels[offset + 2] / 255.0f,
          _pixels[offset + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, const Color& color) {
  const std::array<std::uint8_t, 4> bytes = ToBytes(color);
  // Offset throws before anything is copied, so a bad position leaves pixels and version
  // unchanged.
  std::copy(bytes.begin(), bytes.end(), _pixels.begin() + static_cast<std::ptrdiff_t>(Offset(x, y)));
  ++_version;
}

void Texture::SetPixels(std::vector<std::uint8_t> pixels) {
  if (pixels.size() != _pixels.size()) throw std::invalid_argument("texture pixels do not match its size");
  _pixels = std::move(pixels);
  ++_version;
}

}  // namespace engine::render
