/*
 * Checks the grime mask by itself: circles and strokes given in shares of its size clear cells,
 * the clean share follows, and the result is written into a texture. Each test builds its own
 * mask, which starts fully dirty.
 */
#include <gtest/gtest.h>

#include "game/MiniGames/Wiping/WipingMask.h"

namespace wiping {
namespace {

using Brindle::MiniGames::Wiping::WipingMask;

TEST(WipingMaskTest, ACircleClearsTheCellsWithinItsRadiusOnly) {
  WipingMask mask(100, 50);
  EXPECT_EQ(mask.CleanShare(), 0);
  // Radius 0.1 of the width is 10 cells: about pi * 100 of them.
  const int cleared = mask.ClearCircle({0.5f, 0.5f}, 0.1f);
  EXPECT_NEAR(cleared, 314, 12);
  EXPECT_FALSE(mask.IsDirty(50, 25));
  // The centre is cell (50, 25), so column 58 is 8 cells away and inside the radius of 10, while
  // column 62 and row 37 are 12 away and outside.
  EXPECT_FALSE(mask.IsDirty(58, 25));
  EXPECT_TRUE(mask.IsDirty(62, 25));
  EXPECT_TRUE(mask.IsDirty(50, 37));
  EXPECT_EQ(mask.ClearCircle({0.5f, 0.5f}, 0.1f), 0) << "clean cells stay clean and are not counted twice";
  EXPECT_NEAR(mask.CleanShare(), cleared / 5000.0f, 1e-6f);
}

TEST(WipingMaskTest, AStrokeLeavesNoGapsAndEdgesClipSafely) {
  WipingMask mask(100, 100);
  // Runs from column -20 to 120, past both edges, with a radius of 3 cells, so row 60 stays out of
  // reach.
  mask.ClearStroke({-0.2f, 0.5f}, {1.2f, 0.5f}, 0.03f);
  for (int x = 0; x < 100; ++x) EXPECT_FALSE(mask.IsDirty(x, 50)) << x;
  EXPECT_TRUE(mask.IsDirty(50, 60));
  mask.Reset();
  EXPECT_EQ(mask.CleanShare(), 0);
  EXPECT_TRUE(mask.IsDirty(10, 50));
}

TEST(WipingMaskTest, TheTextureShowsGrimeWhereDirtyAndNothingWhereClean) {
  WipingMask mask(20, 10);
  mask.ClearCircle({0.25f, 0.5f}, 0.1f);
  engine::render::Texture texture(20, 10);
  const std::uint64_t before = texture.Version();
  mask.WriteTo(texture, {0.5f, 0.4f, 0.2f, 0.8f});
  EXPECT_GT(texture.Version(), before) << "the renderer uploads it again";
  // The circle's centre is 0.25 * 20 = 5 across and 0.5 * 10 = 5 down.
  EXPECT_EQ(texture.GetPixel(5, 5).a, 0);
  EXPECT_NEAR(texture.GetPixel(15, 5).a, 0.8f, 0.01f);
  EXPECT_NEAR(texture.GetPixel(15, 5).r, 0.5f, 0.01f);
  engine::render::Texture wrongSize(10, 10);
  EXPECT_THROW(mask.WriteTo(wrongSize, {1, 1, 1, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace wiping
