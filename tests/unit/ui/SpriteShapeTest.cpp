/*
 * Checks the built-in sprite shapes and image fills as plain functions, without a canvas or a
 * fixture. Shapes are sampled at single points through SpriteDistance and SpriteCoverage, then as
 * whole masks through RasterizeSprite; fills are sampled through FillCoverage. Points are given in
 * uv from 0 to 1 with v growing upwards, while mask rows run from the top down, so a v of 0.98
 * belongs to one of the first rows.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>

#include "engine/ui/ImageFill.h"
#include "engine/ui/SpriteShape.h"

namespace {

using engine::Vector2;
using namespace engine::ui;

// One sample of a shape; where only names the spot in a failure message.
struct CoveragePoint {
  SpriteKind kind;
  Vector2 uv;
  float expected;
  const char* where;
};

// Expected values are compared exactly, so a sample must lie clear of the soft edge, where
// coverage is between 0 and 1. Each shape other than the plain quad has samples both inside and
// outside, so neither an empty nor a completely filled shape can pass.
const CoveragePoint Points[] = {
    {SpriteKind::None, {0.01f, 0.99f}, 1, "plain quad corner"},
    {SpriteKind::RoundedRectangle, {0.5f, 0.5f}, 1, "centre"},
    {SpriteKind::RoundedRectangle, {0.01f, 0.01f}, 0, "rounded-off corner"},
    {SpriteKind::RoundedRectangle, {0.5f, 0.01f}, 1, "bottom edge middle"},
    {SpriteKind::Circle, {0.5f, 0.5f}, 1, "centre"},
    {SpriteKind::Circle, {0.02f, 0.02f}, 0, "corner"},
    {SpriteKind::Circle, {0.98f, 0.5f}, 1, "just inside the right edge"},
    {SpriteKind::Circle, {0.9f, 0.9f}, 0, "outside on the diagonal"},
    {SpriteKind::Ring, {0.5f, 0.5f}, 0, "hole"},
    {SpriteKind::Ring, {0.95f, 0.5f}, 1, "band"},
    {SpriteKind::Ring, {0.02f, 0.02f}, 0, "corner"},
    {SpriteKind::Star, {0.5f, 0.5f}, 1, "centre"},
    {SpriteKind::Star, {0.5f, 0.98f}, 1, "top point"},
    {SpriteKind::Star, {0.75f, 0.8f}, 0, "between the upper points"},
    {SpriteKind::Heart, {0.5f, 0.5f}, 1, "centre"},
    {SpriteKind::Heart, {0.5f, 0.97f}, 0, "the notch between the lobes"},
    {SpriteKind::Heart, {0.3f, 0.8f}, 1, "left lobe"},
    {SpriteKind::Heart, {0.05f, 0.05f}, 0, "beside the point"},
    {SpriteKind::Arrow, {0.5f, 0.5f}, 1, "shaft"},
    {SpriteKind::Arrow, {0.9f, 0.5f}, 1, "head near the tip"},
    {SpriteKind::Arrow, {0.2f, 0.85f}, 0, "above the shaft"},
    {SpriteKind::Check, {0.375f, 0.225f}, 1, "the corner of the tick"},
    {SpriteKind::Check, {0.25f, 0.85f}, 0, "upper left"},
    {SpriteKind::Coin, {0.5f, 0.5f}, 1, "centre"},
    {SpriteKind::Coin, {0.875f, 0.5f}, 0, "the engraved ring"},
    {SpriteKind::Coin, {0.97f, 0.5f}, 1, "the rim"},
    {SpriteKind::Person, {0.5f, 0.72f}, 1, "head"},
    {SpriteKind::Person, {0.5f, 0.1f}, 1, "body"},
    {SpriteKind::Person, {0.05f, 0.9f}, 0, "beside the head"},
};

TEST(SpriteShapeTest, CoverageAtKnownPoints) {
  for (const CoveragePoint& point : Points) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(point.kind) << " " << point.where);
    EXPECT_EQ(SpriteCoverage(point.kind, point.uv), point.expected);
  }
}

TEST(SpriteShapeTest, DistancesAreSignedAndEdgesRampLinearly) {
  // The circle's distance is exact: half the quad's height is one unit.
  EXPECT_NEAR(SpriteDistance(SpriteKind::Circle, {0.5f, 0.5f}), -1, 1e-6f);
  // uv is mapped to -1..1 around the centre, so u = 1 lies on the circle, and v = 1.25 becomes
  // 1.5, which is 0.5 outside.
  EXPECT_NEAR(SpriteDistance(SpriteKind::Circle, {1.0f, 0.5f}), 0, 1e-6f);
  EXPECT_NEAR(SpriteDistance(SpriteKind::Circle, {0.5f, 1.25f}), 0.5f, 1e-6f);
  // The last argument is the full width of the edge ramp, centred on the outline: coverage is 0.5
  // - distance / width. At u = 1.0125 the distance is 0.025, which gives 0.5 - 0.025 / 0.1 = 0.25.
  EXPECT_NEAR(SpriteCoverage(SpriteKind::Circle, {1.0f, 0.5f}, 1, 0.1f), 0.5f, 1e-5f);
  EXPECT_NEAR(SpriteCoverage(SpriteKind::Circle, {1.0125f, 0.5f}, 1, 0.1f), 0.25f, 1e-4f);
  // On a wide quad, rounded corners keep the radius of the short side rather than stretching.
  EXPECT_EQ(SpriteCoverage(SpriteKind::RoundedRectangle, {0.1f, 0.5f}, 4), 1);
  // The third argument is the quad's width over its height. At 4, this point is 0.04 units from
  // both the left and the bottom edge, inside the quad but beyond the rounded corner.
  EXPECT_EQ(SpriteCoverage(SpriteKind::RoundedRectangle, {0.005f, 0.02f}, 4), 0);
}

TEST(SpriteShapeTest, RasterizedMasksMatchTheShapeArea) {
  const SpriteMask circle = RasterizeSprite(SpriteKind::Circle, 64, 64);
  ASSERT_EQ(circle.alpha.size(), 64u * 64u);
  // Dividing by 255 counts a partly covered edge pixel as a fraction, so the sum is an area in
  // pixels, about 3217 here. The tolerance of 20 leaves room for the error along the edge.
  const double covered = std::accumulate(circle.alpha.begin(), circle.alpha.end(), 0.0) / 255.0;
  // pi r^2 with r = 32 pixels.
  EXPECT_NEAR(covered, 3.14159 * 32 * 32, 20);
  // The mask is stored row by row, so a pixel's index is row * width + column.
  EXPECT_EQ(circle.alpha[32 * 64 + 32], 255);
  EXPECT_EQ(circle.alpha[0], 0);
  // Row 0 is the top: the person's head is there, its shoulders fill the bottom row's middle.
  const SpriteMask person = RasterizeSprite(SpriteKind::Person, 64, 64);
  EXPECT_EQ(person.alpha[63 * 64 + 32], 255);
  // The bottom row is empty near its left end, so the shoulders do not fill its full width.
  EXPECT_EQ(person.alpha[63 * 64 + 1], 0);
}

TEST(SpriteShapeTest, TheArrowIsSolidAlongItsAxisWhereShaftAndHeadMeet) {
  // A seam between the parts shows as pixels short of full coverage on the axis; sample every
  // pixel centre from just past the shaft's tail to just short of the tip.
  for (const int size : {32, 64, 128}) {
    const SpriteMask mask = RasterizeSprite(SpriteKind::Arrow, size, size);
    // With an even size the axis runs between two pixel rows, so both neighbours are checked.
    for (const int row : {size / 2 - 1, size / 2}) {
      for (int column = 0; column < size; ++column) {
        // Maps the pixel's centre to -1..1. At size 32, column 2 gives -0.84 and is the first one
        // checked; column 28 gives 0.78 and is the last.
        const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(size) * 2 - 1;
        if (x < -0.85f || x > 0.8f) continue;
        EXPECT_EQ(mask.alpha[static_cast<std::size_t>(row) * size + column], 255)
            << size << " px, row " << row << ", column " << column << " (x " << x << ")";
      }
    }
  }
}

// The fill's members are, in order, the method, the amount from 0 to 1, the origin and whether a
// radial fill runs clockwise.
struct FillPoint {
  ImageFill fill;
  Vector2 uv;
  float expected;
};

// A horizontal fill of 0.3 covers u up to 0.3 from the left, or from 0.7 on when it starts at the
// right, so samples sit 0.05 on either side of the limit. The amounts 0 and 1 are sampled on the
// quad's very edge, where an inclusive or exclusive comparison alone could show a sliver or lose
// one. Without a fill method the amount is ignored: 0 still shows everything.
TEST(ImageFillTest, FillsShowTheRightShareOfTheQuad) {
  const FillPoint points[] = {
      {{FillMethod::None, 0.0f, FillOrigin::Left, true}, {0.9f, 0.9f}, 1},
      {{FillMethod::Horizontal, 0.3f, FillOrigin::Left, true}, {0.25f, 0.5f}, 1},
      {{FillMethod::Horizontal, 0.3f, FillOrigin::Left, true}, {0.35f, 0.5f}, 0},
      {{FillMethod::Horizontal, 0.3f, FillOrigin::Right, true}, {0.75f, 0.5f}, 1},
      {{FillMethod::Horizontal, 0.3f, FillOrigin::Right, true}, {0.65f, 0.5f}, 0},
      {{FillMethod::Horizontal, 0.0f, FillOrigin::Left, true}, {0.0f, 0.5f}, 0},
      {{FillMethod::Horizontal, 1.0f, FillOrigin::Left, true}, {1.0f, 0.5f}, 1},
      // Clockwise from the top: a quarter covers the upper right.
      {{FillMethod::Radial360, 0.25f, FillOrigin::Top, true}, {0.7f, 0.7f}, 1},
      {{FillMethod::Radial360, 0.25f, FillOrigin::Top, true}, {0.3f, 0.7f}, 0},
      {{FillMethod::Radial360, 0.25f, FillOrigin::Top, true}, {0.7f, 0.3f}, 0},
      // Counter-clockwise from the top: the upper left.
      {{FillMethod::Radial360, 0.25f, FillOrigin::Top, false}, {0.3f, 0.7f}, 1},
      {{FillMethod::Radial360, 0.25f, FillOrigin::Top, false}, {0.7f, 0.7f}, 0},
      // Clockwise from the bottom, three quarters leave the lower right empty.
      {{FillMethod::Radial360, 0.75f, FillOrigin::Bottom, true}, {0.3f, 0.3f}, 1},
      {{FillMethod::Radial360, 0.75f, FillOrigin::Bottom, true}, {0.7f, 0.7f}, 1},
      {{FillMethod::Radial360, 0.75f, FillOrigin::Bottom, true}, {0.7f, 0.3f}, 0},
      {{FillMethod::Radial360, 0.0f, FillOrigin::Bottom, true}, {0.5f, 0.5f}, 0},
      {{FillMethod::Radial360, 1.0f, FillOrigin::Bottom, true}, {0.7f, 0.3f}, 1},
  };
  for (const FillPoint& point : points) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(point.fill.method) << " amount "
                                    << point.fill.amount << " origin " << static_cast<int>(point.fill.origin)
                                    << " at (" << point.uv.x << ", " << point.uv.y << ")");
    EXPECT_EQ(FillCoverage(point.fill, point.uv), point.expected);
  }
}

}  // namespace
