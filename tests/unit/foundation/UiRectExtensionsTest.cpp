/*
 * Checks the edge helpers on a plain struct without a real UI object. Left and bottom are the min
 * offset as stored, right and top the negated max offset, so a positive number means an inset on
 * each side.
 */
#include <gtest/gtest.h>

#include "game/Extensions/UiRectExtensions.h"

namespace {

using namespace Brindle::Extensions;

// The smallest rectangle the helpers accept: two offsets from the anchors.
struct OffsetsOnly {
  engine::Vector2 offsetMin{0, 0};
  engine::Vector2 offsetMax{0, 0};

  engine::Vector2 GetOffsetMin() const { return offsetMin; }
  void SetOffsetMin(engine::Vector2 value) { offsetMin = value; }
  engine::Vector2 GetOffsetMax() const { return offsetMax; }
  void SetOffsetMax(engine::Vector2 value) { offsetMax = value; }
};

TEST(UiRectExtensionsTest, EdgesReadInwardsFromTheAnchors) {
  const OffsetsOnly rect{{10, 20}, {-30, -40}};
  EXPECT_EQ(GetLeft(rect), 10);
  EXPECT_EQ(GetBottom(rect), 20);
  EXPECT_EQ(GetRight(rect), 30);
  EXPECT_EQ(GetTop(rect), 40);
}

TEST(UiRectExtensionsTest, EachSetterMovesOneEdgeAndReturnsTheSameRectangle) {
  OffsetsOnly rect{{10, 20}, {-30, -40}};
  // Equal addresses show that the setter returns its argument by reference; chained calls on a
  // copy would leave rect unchanged.
  EXPECT_EQ(&SetLeft(rect, 1), &rect);
  // The 20 must survive: a setter changes one component and writes the other back.
  EXPECT_EQ(rect.offsetMin, engine::Vector2(1, 20));
  EXPECT_EQ(&SetBottom(rect, 2), &rect);
  EXPECT_EQ(rect.offsetMin, engine::Vector2(1, 2));
  // An inset of 3 from the right is stored as -3.
  EXPECT_EQ(&SetRight(rect, 3), &rect);
  EXPECT_EQ(rect.offsetMax, engine::Vector2(-3, -40));
  EXPECT_EQ(&SetTop(rect, 4), &rect);
  EXPECT_EQ(rect.offsetMax, engine::Vector2(-3, -4));
  // The setters chain.
  SetTop(SetLeft(rect, 7), 8);
  EXPECT_EQ(GetLeft(rect), 7);
  EXPECT_EQ(GetTop(rect), 8);
  EXPECT_EQ(GetBottom(rect), 2);
  EXPECT_EQ(GetRight(rect), 3);
}

}  // namespace
