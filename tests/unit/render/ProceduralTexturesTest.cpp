/*
 * Checks generated textures by reading chosen pixels whose colours can be worked out by hand from
 * the size and cell count. The barcode is read back as a string of ones and zeros, and the wood by
 * its lowest and highest tone. The remaining tests cover the texture itself: bounds checks, the
 * version counter, the byte layout and the clamping of colours.
 */
#include <gtest/gtest.h>

#include "engine/render/ProceduralTextures.h"

namespace {

using engine::Color;
namespace textures = engine::render::textures;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

TEST(ProceduralTexturesTest, CheckerAlternatesCellsFromTheBottomLeft) {
  // Four cells along 8 pixels make each cell 2 wide. A cell is red when its column plus row is
  // even: pixel (7, 7) is in cell (3, 3), sum 6.
  const auto checker = textures::Checker(8, 4, Red, Blue);
  EXPECT_EQ(checker->GetPixel(0, 0), Red);
  EXPECT_EQ(checker->GetPixel(1, 1), Red);
  EXPECT_EQ(checker->GetPixel(2, 0), Blue);
  EXPECT_EQ(checker->GetPixel(0, 2), Blue);
  EXPECT_EQ(checker->GetPixel(7, 7), Red);
}

TEST(ProceduralTexturesTest, StripesRunAcrossTheChosenAxis) {
  // The stripes are two pixels wide, so columns 1 and 4 are red while 2 and 6 are blue.
  const auto vertical = textures::Stripes(8, 2, Red, Blue, true);
  for (int y = 0; y < 8; ++y) {
    EXPECT_EQ(vertical->GetPixel(1, y), Red);
    EXPECT_EQ(vertical->GetPixel(2, y), Blue);
    EXPECT_EQ(vertical->GetPixel(6, y), Blue);
    EXPECT_EQ(vertical->GetPixel(4, y), Red);
  }
  const auto horizontal = textures::Stripes(8, 2, Red, Blue, false);
  EXPECT_EQ(horizontal->GetPixel(5, 1), Red);
  EXPECT_EQ(horizontal->GetPixel(5, 2), Blue);
}

// Turns the first row into one character per pixel, 1 for dark. Red alone decides, which is enough
// for black and white bars.
std::string Modules(const engine::render::Texture& barcode) {
  std::string modules;
  for (int x = 0; x < barcode.Width(); ++x) modules += barcode.GetPixel(x, 0).r < 0.5f ? '1' : '0';
  return modules;
}

TEST(ProceduralTexturesTest, BarcodeEncodesEachDigitBetweenGuards) {
  const auto barcode = textures::Barcode("0123", 10);
  EXPECT_EQ(barcode->Height(), 10);
  // Quiet zone, guard, 0 and 1 in left patterns, centre guard, 2 and 3 inverted, guard, quiet zone.
  EXPECT_EQ(Modules(*barcode),
            "0000"
            "101"
            "0001101"
            "0011001"
            "01010"
            "1101100"
            "1000010"
            "101"
            "0000");
  // Column 4 is the first guard bar, right after the four quiet modules. It is followed through
  // all the rows because Modules reads only row 0.
  for (int y = 0; y < 10; ++y) EXPECT_EQ(barcode->GetPixel(4, y), (Color{0, 0, 0, 1}));
  EXPECT_NE(Modules(*textures::Barcode("0124")), Modules(*textures::Barcode("0123")));
}

TEST(ProceduralTexturesTest, BarcodeRejectsAnythingButDigits) {
  EXPECT_THROW(textures::Barcode(""), std::invalid_argument);
  EXPECT_THROW(textures::Barcode("12a4"), std::invalid_argument);
  EXPECT_THROW(textures::Barcode("12 4"), std::invalid_argument);
}

TEST(ProceduralTexturesTest, TilesHaveGroutOnTheirEdges) {
  const Color tile{1, 1, 1, 1}, grout{0.2f, 0.2f, 0.2f, 1};
  // Two tiles along 16 pixels start at 0 and 8, and the one-pixel grout lies on those columns and
  // rows.
  const auto tiles = textures::Tiles(16, 2, tile, grout, 1);
  EXPECT_EQ(tiles->GetPixel(0, 5), grout);
  EXPECT_NE(tiles->GetPixel(0, 5), tiles->GetPixel(4, 5));
  EXPECT_NE(tiles->GetPixel(8, 4), tiles->GetPixel(4, 4));
  EXPECT_NE(tiles->GetPixel(4, 8), tiles->GetPixel(4, 4));
  EXPECT_EQ(tiles->GetPixel(4, 4), tile);
}

TEST(ProceduralTexturesTest, WoodStaysBetweenItsTwoTones) {
  const Color light{0.8f, 0.6f, 0.4f, 1}, dark{0.4f, 0.25f, 0.1f, 1};
  const auto wood = textures::Wood(32, light, dark);
  float lowest = 1, highest = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const float r = wood->GetPixel(x, y).r;
      lowest = std::min(lowest, r);
      highest = std::max(highest, r);
    }
  }
  // The slack covers rounding to bytes, where one step is about 0.004.
  EXPECT_GE(lowest, dark.r - 0.01f);
  EXPECT_LE(highest, light.r + 0.01f);
  EXPECT_GT(highest - lowest, 0.2f);  // visible rings, not a flat fill
}

TEST(TextureTest, PixelAccessIsBoundsCheckedAndBumpsTheVersion) {
  engine::render::Texture texture(4, 2, Red);
  const auto version = texture.Version();
  texture.SetPixel(3, 1, Blue);
  EXPECT_GT(texture.Version(), version);
  EXPECT_EQ(texture.GetPixel(3, 1), Blue);
  // Four bytes per pixel, row after row: (1 * 4 + 3) * 4 is pixel (3, 1), and + 2 is its blue
  // byte.
  EXPECT_EQ(texture.Pixels()[(1 * 4 + 3) * 4 + 2], 255);
  EXPECT_THROW(texture.GetPixel(4, 0), std::out_of_range);
  EXPECT_THROW(texture.SetPixel(0, -1, Red), std::out_of_range);
  EXPECT_THROW(texture.SetPixels(std::vector<std::uint8_t>(3)), std::invalid_argument);
  EXPECT_THROW(engine::render::Texture(0, 4), std::invalid_argument);
}

TEST(TextureTest, AFilledTextureHoldsItsColourInEveryPixel) {
  // Channels are clamped to 0..1 before they become bytes: 1.5 ends as 1, -1 as 0, and 0.5 is
  // 127.5, rounded up to 128.
  const engine::render::Texture texture(3, 2, Color{0.5f, 1.5f, -1, 0});
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(texture.GetPixel(x, y), (Color{128 / 255.0f, 1, 0, 0})) << x << "," << y;
  }
}

TEST(TextureTest, ATextureMadeFromBytesHoldsThemAndRefusesAWrongCount) {
  const std::vector<std::uint8_t> bytes = {255, 0, 0, 255, 0, 0, 255, 255};
  const auto texture = engine::render::Texture::FromPixels(2, 1, bytes);
  EXPECT_EQ(texture.Pixels(), bytes);
  EXPECT_EQ(texture.GetPixel(1, 0), Blue);
  EXPECT_THROW(engine::render::Texture::FromPixels(1, 1, bytes), std::invalid_argument);
  // Zero width needs zero bytes, so the count matches here and the size itself must be refused.
  EXPECT_THROW(engine::render::Texture::FromPixels(0, 2, {}), std::invalid_argument);
}

}  // namespace
