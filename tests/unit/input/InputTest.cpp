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
  input.InjectRelease();
  EXPECT_FALSE(input.GetPointerUp());
  input.InjectPress({1, 1});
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
