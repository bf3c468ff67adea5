#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine::render::textures {

namespace {

constexpr Color Black{0, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};
// Left-hand (odd parity) EAN digit patterns, seven modules each, 1 = bar.
constexpr std::array<const char*, 10> DigitPatterns = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                                       "0110001", "0101111", "0111011", "0110111", "0001011"};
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
  const std::size_t middle = (digits.size() + 1) / 2;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == middle) modules += "01010";
    std::string pattern = DigitPatterns[static_cast<std::size_t>(digits[i] - '0')];
    if (i >= middle) {
      for (char& module : pattern) module = module == '1' ? '0' : '1';
    }
    modules += pattern;
  }
  if (digits.size() == 1) modules += "01010";
  modules += "101";
  return modules;
}

}  // namespace

std::shared_ptr<Texture> Stripes(int size, int count, const Color& first, const Color& second,
                                 bool vertical) {
  RequirePositive(size, "size");
  RequirePositive(count, "stripe count");
  auto texture = std::make_shared<Texture>(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int along = vertical ? x : y;
      const bool isFirst = (along * count * 2 / size) % 2 == 0;
      texture->SetPixel(x, y, isFirst ? first : second);
    }
  }
  return texture;
}

std::shared_ptr<Texture> Checker(int size, int cells, const Color& first, const Color& second) {
  RequirePositive(size, "size");
  RequirePositive(cells, "cell count");
  auto texture = std::make_shared<Texture>(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool isFirst = (x * cells / size + y * cells / size) % 2 == 0;
      texture->SetPixel(x, y, isFirst ? first : second);
    }
  }
  return texture;
}

std::shared_ptr<Texture> Barcode(std::string_view digits, int height) {
  RequirePositive(height, "height");
  if (digits.empty()) throw std::invalid_argument("a barcode needs at least one digit");
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') throw std::invalid_argument("a barcode takes digits only");
  }
  const std::string modules = BarcodeModules(digits);
  const int width = static_cast<int>(modules.size()) + 2 * QuietModules;
  auto texture = std::make_shared<Texture>(width, height, White);
  for (int x = 0; x < static_cast<int>(modules.size()); ++x) {
    if (modules[static_cast<std::size_t>(x)] != '1') continue;
    for (int y = 0; y < height; ++y) texture->SetPixel(QuietModules + x, y, Black);
  }
  return texture;
}

std::shared_ptr<Texture> Wood(int size, const Color& light, const Color& dark, int rings) {
  RequirePositive(size, "size");
  RequirePositive(rings, "ring count");
  auto texture = std::make_shared<Texture>(size, size);
  constexpr float Tau = 2 * std::numbers::pi_v<float>;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) / size;
      const float v = static_cast<float>(y) / size;
      // Rings run along v and wobble with low-frequency waves, like planks cut along the grain.
      const float wobble = 0.04f * std::sin(Tau * (3 * v + 0.5f * u)) + 0.02f * std::sin(Tau * 7 * v);
      const float ring = 0.5f + 0.5f * std::sin(Tau * rings * (u + wobble));
      texture->SetPixel(x, y, Mix(light, dark, ring * ring));
    }
  }
  return texture;
}

std::shared_ptr<Texture> Tiles(int size, int tiles, const Color& tile, const Color& grout, int groutPixels) {
  RequirePositive(size, "size");
  RequirePositive(tiles, "tile count");
  RequirePositive(groutPixels, "grout width");
  auto texture = std::make_shared<Texture>(size, size);
  const int tileSize = std::max(size / tiles, 1);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool onGrout = x % tileSize < groutPixels || y % tileSize < groutPixels;
      texture->SetPixel(x, y, onGrout ? grout : tile);
    }
  }
  return texture;
}

}  // namespace engine::render::textures
