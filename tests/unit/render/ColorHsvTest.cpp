/*
 * Checks the conversion between RGB and HSV against a table of known colours in both directions,
 * then two properties on their own: hue wraps, and scaling the value keeps the colour's
 * proportions.
 */
#include <gtest/gtest.h>

#include "engine/render/ColorHsv.h"

namespace {

using engine::Color;
using engine::render::HSVToRGB;
using engine::render::RGBToHSV;

// Hue is a fraction of a full turn from 0 to 1, not degrees; green is 2/6.
struct HsvCase {
  Color rgb;
  float h, s, v;
};

class ColorHsvTable : public testing::TestWithParam<HsvCase> {};

TEST_P(ColorHsvTable, ConvertsBothWays) {
  const HsvCase& c = GetParam();
  const auto hsv = RGBToHSV(c.rgb);
  EXPECT_NEAR(hsv.h, c.h, 1e-4f);
  EXPECT_NEAR(hsv.s, c.s, 1e-4f);
  EXPECT_NEAR(hsv.v, c.v, 1e-4f);
  const Color back = HSVToRGB(c.h, c.s, c.v);
  EXPECT_NEAR(back.r, c.rgb.r, 1e-4f);
  EXPECT_NEAR(back.g, c.rgb.g, 1e-4f);
  EXPECT_NEAR(back.b, c.rgb.b, 1e-4f);
  // The HSV input has no alpha, so the result has to be opaque.
  EXPECT_EQ(back.a, 1.0f);
}

// Orange (1, 0.5, 0) has hue (0.5 - 0) / 1 / 6 = 1/12. For (1, 0, 0.5) the same formula gives
// -1/12, which must wrap to 11/12. Greys have no spread between channels and black has no value
// either, so the expected hue and saturation there are 0 and not the result of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    KnownColours, ColorHsvTable,
    testing::Values(HsvCase{{1, 0, 0, 1}, 0, 1, 1}, HsvCase{{1, 1, 0, 1}, 1.0f / 6, 1, 1},
                    HsvCase{{0, 1, 0, 1}, 2.0f / 6, 1, 1}, HsvCase{{0, 1, 1, 1}, 3.0f / 6, 1, 1},
                    HsvCase{{0, 0, 1, 1}, 4.0f / 6, 1, 1}, HsvCase{{1, 0, 1, 1}, 5.0f / 6, 1, 1},
                    HsvCase{{1, 0.5f, 0, 1}, 1.0f / 12, 1, 1}, HsvCase{{1, 0, 0.5f, 1}, 11.0f / 12, 1, 1},
                    HsvCase{{0.5f, 0.25f, 0.25f, 1}, 0, 0.5f, 0.5f}, HsvCase{{1, 1, 1, 1}, 0, 0, 1},
                    HsvCase{{0.3f, 0.3f, 0.3f, 1}, 0, 0, 0.3f}, HsvCase{{0, 0, 0, 1}, 0, 0, 0}));

TEST(ColorHsvTest, HueWrapsAroundOne) {
  const Color red = HSVToRGB(1, 1, 1);
  EXPECT_NEAR(red.r, 1, 1e-5f);
  EXPECT_NEAR(red.g, 0, 1e-5f);
  // 7/6 of a turn wraps to 1/6, which is yellow.
  const Color alsoYellowish = HSVToRGB(1.0f + 1.0f / 6, 1, 1);
  EXPECT_NEAR(alsoYellowish.r, 1, 1e-4f);
  EXPECT_NEAR(alsoYellowish.g, 1, 1e-4f);
  EXPECT_NEAR(alsoYellowish.b, 0, 1e-4f);
}

TEST(ColorHsvTest, DimmingTheValueKeepsTheHue) {
  // An unowned skin model is drawn as its own colours with a tenth of the value.
  const Color teal{0.2f, 0.7f, 0.6f, 1};
  const auto hsv = RGBToHSV(teal);
  // With hue and saturation fixed, each channel is proportional to the value: 0.7 becomes 0.07,
  // and red goes from 0.2 to 0.02.
  const Color dark = HSVToRGB(hsv.h, hsv.s, hsv.v * 0.1f);
  EXPECT_NEAR(dark.r, teal.r * 0.1f, 1e-4f);
  EXPECT_NEAR(dark.g, teal.g * 0.1f, 1e-4f);
  EXPECT_NEAR(dark.b, teal.b * 0.1f, 1e-4f);
}

}  // namespace
