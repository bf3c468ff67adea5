#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

// An RGBA8 image on the CPU. Row 0 is the bottom row (texture coordinate v = 0), as GL reads it.
// The renderer uploads it on first use and again whenever the version changes.
class Texture {
 public:
  // A texture of the size filled with one colour; sizes must be positive.
  Texture(int width, int height, const Color& fill = {1, 1, 1, 1});
  // A texture of the size holding the bytes, laid out as Pixels(); the size must match.
  static Texture FromPixels(int width, int height, std::vector<std::uint8_t> pixels);

  // The four bytes a colour is stored as, each channel clamped to [0, 1].
  static std::array<std::uint8_t, 4> ToBytes(const Color& color);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Four bytes per pixel, rows bottom to top.
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  std::uint64_t Version() const { return _version; }

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Replaces every pixel with bytes laid out as Pixels(); the size must match.
  void SetPixels(std::vector<std::uint8_t> pixels);

 private:
  struct CheckedPixels {
    std::vector<std::uint8_t> bytes;
  };
  Texture(int width, int height, CheckedPixels pixels);
  std::size_t Offset(int x, int y) const;

  int _width;
  int _height;
  std::vector<std::uint8_t> _pixels;
  std::uint64_t _version = 1;
};

}  // namespace engine::render
