#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/Extensions/UiRectExtensions.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
namespace ext = Brindle::Extensions;

static_assert(ext::OffsetRect<RectTransform>, "the game's edge helpers must accept a RectTransform");

// The game's edge helpers read and move the two corners; each setter must leave the other corner.
TEST(RectTransformEdgesTest, EdgeHelpersMoveOneEdgeOfARectTransform) {
  RectTransform rect;
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.3f, 0.6f});
  rect.SetOffsetMin({10, 20});
  rect.SetOffsetMax({-30, -40});
  EXPECT_EQ(ext::GetLeft(rect), 10);
  EXPECT_EQ(ext::GetBottom(rect), 20);
  EXPECT_EQ(ext::GetRight(rect), 30);
  EXPECT_EQ(ext::GetTop(rect), 40);

  EXPECT_EQ(&ext::SetLeft(rect, 15), &rect);
  ext::SetTop(rect, 45);
  EXPECT_EQ(rect.GetOffsetMin(), Vector2(15, 20));
  EXPECT_EQ(rect.GetOffsetMax(), Vector2(-30, -45));
  ext::SetRight(rect, 5);
  ext::SetBottom(rect, 0);
  EXPECT_EQ(rect.GetOffsetMin(), Vector2(15, 0));
  EXPECT_EQ(rect.GetOffsetMax(), Vector2(-5, -45));
  // The span beyond the anchors follows: width -(15 + 5), height -(0 + 45).
  EXPECT_EQ(rect.GetSizeDelta(), Vector2(-20, -45));
}

}  // namespace
