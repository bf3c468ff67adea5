/*
 * Compares pairs of colours both ways round, with the tolerant operators and with EqualsExactly.
 * Each ColorCase names the result expected of either comparison, and one parameterized test runs
 * them all.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/Math.h"

namespace {

using engine::Color;

struct ColorCase {
  const char* name;
  Color a;
  Color b;
  bool equal;
  bool exactlyEqual;
};

class ColorEqualityTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorEqualityTest, ApproximateAndExactEquality) {
  const ColorCase& c = GetParam();
  EXPECT_EQ(c.a == c.b, c.equal);
  EXPECT_EQ(c.b == c.a, c.equal) << "equality is symmetric";
  EXPECT_EQ(c.a != c.b, !c.equal);
  EXPECT_EQ(c.a.EqualsExactly(c.b), c.exactlyEqual);
}

// 0.1 + 0.2 in floats is not 0.3: the rounding game code meets when it mixes or converts colours.
const float Sum = 0.1f + 0.2f;
// A quarter of the tolerance is large enough to break exact equality yet well inside the tolerant
// one, even when every channel is off at once.
const float Tiny = Color::EqualityTolerance / 4;

// The exact result of the rounding case is computed from the same floats, so it holds whichever
// way the sum rounds. A step of 1/255 must stay visible as a difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorEqualityTest,
    ::testing::Values(ColorCase{"same", {0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 1}, true, true},
                      ColorCase{"float rounding", {Sum, 0.5f, 0, 1}, {0.3f, 0.5f, 0, 1}, true, Sum == 0.3f},
                      ColorCase{"rounding in every channel",
                                {0.5f + Tiny, 0.5f - Tiny, 0.5f + Tiny, 1 - Tiny},
                                {0.5f, 0.5f, 0.5f, 1},
                                true,
                                false},
                      ColorCase{
                          "one channel an 8-bit step off", {1, 0, 0, 1}, {1, 1.0f / 255, 0, 1}, false, false},
                      ColorCase{"alpha differs", {1, 1, 1, 1}, {1, 1, 1, 0.5f}, false, false},
                      ColorCase{"just beyond the tolerance",
                                {0, 0, 0, 1},
                                {Color::EqualityTolerance * 1.5f, 0, 0, 1},
                                false,
                                false}),
    [](const ::testing::TestParamInfo<ColorCase>& info) {
      // GoogleTest allows only letters, digits and underscores in such names, so "float rounding"
      // becomes "float_rounding". The cast is needed because isalnum is undefined for negative
      // char values.
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace
