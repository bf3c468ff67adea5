/*
 * Builds small textures on the CPU from a per-pixel rule and returns each as a newly allocated
 * shared Texture. The public functions first reject sizes and counts below one by throwing
 * std::invalid_argument, then hand Paint a lambda that maps x and y to four bytes. Patterns with
 * two fixed colours convert them once before the loop, while the wood grain blends and converts a
 * colour for every pixel. Nothing is kept between calls.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::render::textures {

namespace {

constexpr Color Black{0, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};
// Left-hand (odd parity) EAN digit patterns, seven modules each, 1 = bar.
constexpr std::array<const char*, 10> DigitPatterns = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                                       "0110001", "0101111", "0111011", "0110111", "0001011"};
// Blank modules on each side of the code; one module is one pixel wide, so the margins add 8
// pixels to the width.
constexpr int QuietModules = 4;

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void RequirePositive(int value, const char* what) {
  if (value <= 0)
    throw std::invalid_argument(std::string("procedural texture ") + what + " must be positive");
}

// The modules of the code: guard, left half, centre guard, right half (inverted patterns), guard.
std::string BarcodeModules(std::string_view digits) {
  std::string modules = "101";
  // With an odd number of digits the left half gets the extra one: 5 digits give middle = 3, so
  // three go left and two go right.
  const std::size_t middle = (digits.size() + 1) / 2;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == middle) modules += "01010";
    // The index stays within 0 to 9 because Barcode rejects other characters before calling this.
    std::string pattern = DigitPatterns[static_cast<std::size_t>(digits[i] - '0')];
    if (i >= middle) {
      // Right-half digits swap bars and spaces, so 0 changes from 0001101 to 1110010.
      for (char& module : pattern) module = module == '1' ? '0' : '1';
    }
    modules += pattern;
  }
  // One digit gives middle = 1, an index the loop never reaches, so the centre guard has to be
  // added here.
  if (digits.size() == 1) modules += "01010";
  modules += "101";
  return modules;
}

using Bytes = std::array<std::uint8_t, 4>;

// A width x height texture of the bytes bytesAt(x, y) gives, written straight into its pixels: the
// scene makes many of these at every start, and a colour per pixel is converted only where it varies.
template <class BytesAt>
std::shared_ptr<Texture> Paint(int width, int height, BytesAt bytesAt) {
  // Each factor is widened before multiplying, so the byte count is not computed in int.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  auto out = pixels.begin();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Bytes bytes = bytesAt(x, y);
      out = std::copy(bytes.begin(), bytes.end(), out);
    }
  }
  return std::make_shared<Texture>(Texture::FromPixels(width, height, std::move(pixels)));
}

}  // namespace

std::shared_ptr<Texture> Stripes(int size, int count, const Color& first, const Color& second,
                                 bool vertical) {
  RequirePositive(size, "size");
  RequirePositive(count, "stripe count");
  const Bytes firstBytes = Texture::ToBytes(first), secondBytes = Texture::ToBytes(second);
  return Paint(size, size, [&](int x, int y) {
    const int along = vertical ? x : y;
    // Multiplying before dividing spreads the bands evenly: size 64 with count 4 gives along * 8 /
    // 64, so pixels 0 to 7 are band 0 in the first colour and 8 to 15 are band 1 in the second.
    return (along * count * 2 / size) % 2 == 0 ? firstBytes : secondBytes;
  });
}

std::shared_ptr<Texture> Checker(int size, int cells, const Color& first, const Color& second) {
  RequirePositive(size, "size");
  RequirePositive(cells, "cell count");
  const Bytes firstBytes = Texture::ToBytes(first), secondBytes = Texture::ToBytes(second);
  return Paint(size, size, [&](int x, int y) {
    // Each axis is divided on its own to get a whole cell index; the parity of their sum flips
    // across every cell edge.
    return (x * cells / size + y * cells / size) % 2 == 0 ? firstBytes : secondBytes;
  });
}

std::shared_ptr<Texture> Barcode(std::string_view digits, int height) {
  RequirePositive(height, "height");
  if (digits.empty()) throw std::invalid_argument("a barcode needs at least one digit");
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') throw std::invalid_argument("a barcode takes digits only");
  }
  const std::string modules = BarcodeModules(digits);
  // One digit makes 3 + 7 + 5 + 3 = 18 modules, hence a texture 26 pixels wide.
  const int width = static_cast<int>(modules.size()) + 2 * QuietModules;
  const Bytes white = Texture::ToBytes(White), black = Texture::ToBytes(Black);
  return Paint(width, height, [&](int x, int) {
    // Negative inside the left margin, which is why the range is tested before the string is
    // indexed.
    const int module = x - QuietModules;
    const bool bar = module >= 0 && module < static_cast<int>(modules.size()) &&
                     modules[static_cast<std::size_t>(module)] == '1';
    return bar ? black : white;
  });
}

std::shared_ptr<Texture> Wood(int size, const Color& light, const Color& dark, int rings) {
  RequirePositive(size, "size");
  RequirePositive(rings, "ring count");
  constexpr float Tau = 2 * std::numbers::pi_v<float>;
  // The faster wave depends on the row alone.
  std::vector<float> rowWaves(static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y) {
    const float v = static_cast<float>(y) / size;
    // Seven whole cycles over the height let this wave meet itself where the texture repeats
    // vertically.
    rowWaves[static_cast<std::size_t>(y)] = 0.02f * std::sin(Tau * 7 * v);
  }
  return Paint(size, size, [&](int x, int y) {
    const float u = static_cast<float>(x) / size;
    const float v = static_cast<float>(y) / size;
    // Rings run along v and wobble with low-frequency waves, like planks cut along the grain.
    const float wobble = 0.04f * std::sin(Tau * (3 * v + 0.5f * u)) + rowWaves[static_cast<std::size_t>(y)];
    // The sine is moved into 0 to 1; squaring it below favours the light tone, as a midpoint of
    // 0.5 becomes a blend of 0.25.
    const float ring = 0.5f + 0.5f * std::sin(Tau * rings * (u + wobble));
    return Texture::ToBytes(Mix(light, dark, ring * ring));
  });
}

std::shared_ptr<Texture> Tiles(int size, int tiles, const Color& tile, const Color& grout, int groutPixels) {
  RequirePositive(size, "size");
  RequirePositive(tiles, "tile count");
  RequirePositive(groutPixels, "grout width");
  // The division rounds down, so size 64 with 5 tiles gives 12-pixel tiles and a partial sixth of
  // 4 pixels. The minimum of 1 avoids a modulo by zero when there are more tiles than pixels.
  const int tileSize = std::max(size / tiles, 1);
  const Bytes tileBytes = Texture::ToBytes(tile), groutBytes = Texture::ToBytes(grout);
  return Paint(size, size, [&](int x, int y) {
    // Grout takes the low-x and low-y edges of each tile and counts towards its size; a width of
    // tileSize or more leaves only grout.
    return x % tileSize < groutPixels || y % tileSize < groutPixels ? groutBytes : tileBytes;
  });
}

}  // namespace engine::render::textures
