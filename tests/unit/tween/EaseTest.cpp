/*
 * Checks Evaluate for the listed eases in three ways: exact values at and beyond both ends, sample
 * points on each curve, and the height of the OutBack overshoot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::tween::Ease;
using engine::tween::Evaluate;

// Kept by hand: an ease missing here is not checked at its ends.
constexpr Ease AllEases[] = {Ease::Linear,   Ease::InQuad,  Ease::OutQuad,  Ease::InCubic,
                             Ease::OutCubic, Ease::OutBack, Ease::OutBounce};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease ease : AllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    // Compared exactly, because a tween can only land on its end value if the ease gives exactly 1
    // there.
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    // Progress outside 0..1 is held at the ends.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
  }
}

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

// Values worked out from the textbook formulas.
constexpr EasePoint Points[] = {
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::InQuad, 0.25f, 0.0625f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuad, 0.25f, 0.4375f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::InCubic, 0.25f, 0.015625f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::OutCubic, 0.25f, 0.578125f},
    // 1 + 2.70158 (t-1)^3 + 1.70158 (t-1)^2
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::OutBack, 0.25f, 0.8174097f},
    {Ease::OutBack, 0.8f, 1.0464506f},
    // The four parabolas of the bounce, one point on each.
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.8f, 0.94f},
    {Ease::OutBounce, 0.95f, 0.9845313f},
};

// For example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and OutBack at 0.5 is 1 - 2.70158 / 8
// + 1.70158 / 4 = 1.0876975.
TEST(EaseTest, MidpointsFollowTheStandardCurves) {
  for (const EasePoint& point : Points) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(point.ease) << " at " << point.t);
    EXPECT_NEAR(Evaluate(point.ease, point.t), point.expected, 1e-5f);
  }
}

TEST(EaseTest, OutBackOvershootsAndSettles) {
  float peak = 0;
  // Samples 101 evenly spaced points, close enough together to find the peak within the tolerance
  // below.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, static_cast<float>(i) / 100));
  // The textbook overshoot constant peaks about 10% past the end.
  EXPECT_NEAR(peak, 1.1f, 0.005f);
}

}  // namespace
