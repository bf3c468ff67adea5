#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "game/Common/Utils/MathUtil.h"

namespace {

using Brindle::Common::Utils::MathUtil;

constexpr float Pi = 3.1415927f;

TEST(MathUtilTest, HypotOfArgumentsAndOfSequences) {
  EXPECT_FLOAT_EQ(MathUtil::Hypot(3.0f, 4.0f), 5.0f);
  EXPECT_FLOAT_EQ(MathUtil::Hypot(1.0f, 2.0f, 2.0f), 3.0f);
  EXPECT_FLOAT_EQ(MathUtil::Hypot(-6.0f), 6.0f);
  EXPECT_FLOAT_EQ(MathUtil::Hypot(), 0.0f);
  EXPECT_FLOAT_EQ(MathUtil::Hypot(std::vector<float>{3, 4}), 5.0f);
  EXPECT_FLOAT_EQ(MathUtil::Hypot(std::list<float>{2, 3, 6}), 7.0f);
  EXPECT_FLOAT_EQ(MathUtil::Hypot(std::vector<float>{}), 0.0f);
}

TEST(MathUtilTest, TriangleWavePoints) {
  const struct {
    float radian;
    float expected;
  } cases[] = {
      {0, -1},
      {Pi / 2, 0},
      {Pi, 1},
      {3 * Pi / 2, 0},
      {2 * Pi, -1},
      {2 * Pi + Pi / 2, 0},
      {Pi / 4, -0.5f},
      // Between pi and 2 pi the wave falls: 5 rad is 1 - 2 (5 - pi) / pi.
      {5, 1 - 2 * (5 - Pi) / Pi},
      // The remainder keeps the sign of the input, so negative inputs leave the -1..1 range.
      {-Pi / 2, -2},
  };
  for (const auto& c : cases) EXPECT_NEAR(MathUtil::TriangleWave(c.radian), c.expected, 1e-5f) << c.radian;
}

}  // namespace
