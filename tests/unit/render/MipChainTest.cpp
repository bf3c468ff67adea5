#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/MipChain.h"

namespace {

using engine::render::MipLevel;
using engine::render::MipLevelsBelow;
using engine::render::Texture;

// A texture whose red channel holds the given values, rows bottom to top.
Texture RedRamp(int width, int height, const std::vector<int>& red) {
  std::vector<std::uint8_t> pixels;
  for (const int value : red) pixels.insert(pixels.end(), {static_cast<std::uint8_t>(value), 0, 0, 255});
  Texture texture(width, height);
  texture.SetPixels(std::move(pixels));
  return texture;
}

std::vector<int> Red(const MipLevel& level) {
  std::vector<int> red;
  for (std::size_t i = 0; i < level.pixels.size(); i += 4) red.push_back(level.pixels[i]);
  return red;
}

TEST(MipChainTest, HalvesDownToOnePixelRoundingOddSizesDown) {
  const struct {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  } cases[] = {
      {8, 8, {{4, 4}, {2, 2}, {1, 1}}},
      {110, 32, {{55, 16}, {27, 8}, {13, 4}, {6, 2}, {3, 1}, {1, 1}}},
      {1, 4, {{1, 2}, {1, 1}}},
      {1, 1, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int, int>> sizes;
    for (const MipLevel& level : MipLevelsBelow(Texture(c.width, c.height)))
      sizes.emplace_back(level.width, level.height);
    EXPECT_EQ(sizes, c.sizes) << c.width << "x" << c.height;
  }
}

TEST(MipChainTest, EvenSizesAverageEachBlockAndOddSizesSampleAtTheTexelCentre) {
  // 4x2: the two 2x2 blocks below average to their means (rounded to nearest).
  const auto even = MipLevelsBelow(RedRamp(4, 2, {0, 10, 100, 200, 20, 31, 0, 0}));
  ASSERT_EQ(even.size(), 2u);
  EXPECT_EQ(Red(even[0]), (std::vector<int>{15, 75}));
  EXPECT_EQ(Red(even[1]), (std::vector<int>{45}));
  // 3x1 to 1x1: the sample at the middle falls on the middle texel alone.
  const auto odd = MipLevelsBelow(RedRamp(3, 1, {0, 90, 255}));
  ASSERT_EQ(odd.size(), 1u);
  EXPECT_EQ(Red(odd[0]), (std::vector<int>{90}));
  // Alpha and the other channels are filtered alike; a flat texture stays flat.
  const auto flat = MipLevelsBelow(Texture(6, 6, {0.2f, 0.4f, 0.6f, 0.8f}));
  const Texture flatTop(6, 6, {0.2f, 0.4f, 0.6f, 0.8f});
  for (const MipLevel& level : flat) {
    for (std::size_t i = 0; i < level.pixels.size(); ++i) ASSERT_EQ(level.pixels[i], flatTop.Pixels()[i % 4]);
  }
}

}  // namespace
