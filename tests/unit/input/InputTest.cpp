/*
 * Drives Input by hand, frame by frame, to pin down what lasts one frame and what persists.
 * BeginFrame closes the previous frame: it clears the pressed and released edges, the wheel total
 * and the lifted touches, while the held state and the last position stay. Events injected after
 * it belong to the new frame. The touch list shows the pointer as touch 0 until fingers are down,
 * which then take its place.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

TEST(InputTest, PressHoldReleaseAcrossFrames) {
  engine::input::Input input;
  input.BeginFrame();
  input.InjectPress({10, 20});
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_TRUE(input.GetPointer());
  EXPECT_EQ(input.TouchCount(), 1u);

  input.BeginFrame();
  input.InjectMove({30, 40});
  EXPECT_FALSE(input.GetPointerDown());
  EXPECT_TRUE(input.GetPointer());
  EXPECT_EQ(input.GetTouch(0).position, engine::Vector2(30, 40));

  input.BeginFrame();
  input.InjectRelease();
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_FALSE(input.GetPointer());
  EXPECT_EQ(input.TouchCount(), 1u) << "the lifted touch is still reported in its last frame";

  input.BeginFrame();
  EXPECT_FALSE(input.GetPointerUp());
  EXPECT_EQ(input.TouchCount(), 0u);
  EXPECT_EQ(input.PointerPosition(), engine::Vector2(30, 40));
}

TEST(InputTest, RepeatedPressOrReleaseIsNotANewEvent) {
  engine::input::Input input;
  // Nothing is held yet, so this release makes no edge.
  input.InjectRelease();
  EXPECT_FALSE(input.GetPointerUp());
  input.InjectPress({1, 1});
  // BeginFrame clears the edge of the first press, so the check after the second press would see
  // only a new one.
  input.BeginFrame();
  input.InjectPress({2, 2});
  EXPECT_FALSE(input.GetPointerDown());
  input.InjectWheel(1.5f);
  input.InjectWheel(0.5f);
  EXPECT_FLOAT_EQ(input.MouseWheel(), 2.0f);
  input.BeginFrame();
  EXPECT_FLOAT_EQ(input.MouseWheel(), 0.0f);
  EXPECT_THROW(input.SetScreenSize(0, 100), std::invalid_argument);
}

}  // namespace

namespace {

TEST(InputTest, FingersAreTheTouchesWhileAnyIsDown) {
  engine::input::Input input;
  input.BeginFrame();
  input.InjectPress({5, 5});  // the pointer SDL makes of the first finger
  input.InjectTouchDown(0, {5, 5});
  input.InjectTouchDown(1, {100, 200});
  ASSERT_EQ(input.TouchCount(), 2u) << "the fingers replace the pointer's stand-in touch";
  input.BeginFrame();
  input.InjectTouchMove(1, {110, 210});
  // Finger 0 stays listed until the next BeginFrame, so finger 1 is at index 1 here and at index 0
  // a frame later. The id identifies a finger across frames, not the index.
  input.InjectTouchUp(0);
  ASSERT_EQ(input.TouchCount(), 2u) << "a lifted finger is listed in the frame it lifted";
  EXPECT_EQ(input.GetTouch(1).position, engine::Vector2(110, 210));
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 1u);
  EXPECT_EQ(input.GetTouch(0).id, 1);
  input.InjectTouchUp(1);
  input.InjectRelease();
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0u);
  input.InjectPress({7, 7});
  ASSERT_EQ(input.TouchCount(), 1u) << "with no fingers down the pointer is touch 0 again";
  EXPECT_EQ(input.GetTouch(0).position, engine::Vector2(7, 7));
}

}  // namespace
