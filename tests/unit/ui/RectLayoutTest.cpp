/*
 * Checks how anchors, pivots, offsets and transforms become canvas and screen rectangles. Tests
 * add rectangles under the fixture's canvas, run ui.Layout() or Frame(), and only then read the
 * computed rectangles; offsets, anchored position and size delta can be read straight after a
 * setter. Two tables drive the placement and the canvas scaling cases, while the other tests cover
 * nesting, transforms, screen changes and rectangles the layout skips. Unless a test changes the
 * screen, it is 540 x 960 pixels for a canvas of 1080 x 1920 units.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
// GoogleTest finds PrintTo through the argument's namespace, so this overload is declared in
// engine::ui and not beside the tests. PrintToString in ExpectRectNear relies on it for readable
// failures.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "(" << rect.min.x << ", " << rect.min.y << ")-(" << rect.max.x << ", " << rect.max.y << ")";
}
}  // namespace engine::ui

namespace ui_test {
namespace {

void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.min.x, expected.min.x, tolerance) << testing::PrintToString(actual);
  EXPECT_NEAR(actual.min.y, expected.min.y, tolerance) << testing::PrintToString(actual);
  EXPECT_NEAR(actual.max.x, expected.max.x, tolerance) << testing::PrintToString(actual);
  EXPECT_NEAR(actual.max.y, expected.max.y, tolerance) << testing::PrintToString(actual);
}

void ExpectVectorNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// One placement and its result. The size is the anchor span times the parent's size plus
// sizeDelta. The pivot point lies at the pivot's share of the anchor span, moved by
// anchoredPosition, and the lower-left corner is that point less pivot times size.
struct PlacementCase {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 anchoredPosition;
  Vector2 sizeDelta;
  Rect expectedCanvasRect;  // the canvas is 1080 x 1920 units
};

// The top bar, for example, is 1080 + 0 wide and 0 + 150 high with its pivot point at (540, 1920),
// so it starts at (0, 1770). The last case ends at x 1100, past the canvas edge at 1080: placement
// does not clip.
const PlacementCase PlacementCases[] = {
    {"centred point anchor",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {{440, 910}, {640, 1010}}},
    {"moved from the anchor",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, -50},
     {200, 100},
     {{540, 860}, {740, 960}}},
    {"pivot at lower left",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {200, 100},
     {{540, 960}, {740, 1060}}},
    {"pivot at upper right",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {1, 1},
     {0, 0},
     {200, 100},
     {{340, 860}, {540, 960}}},
    {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {1080, 1920}}},
    {"stretched less a margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-100, -200},
     {{50, 100}, {1030, 1820}}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {{0, 1770}, {1080, 1920}}},
    {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {{10, 20}, {110, 70}}},
    {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {{970, 1850}, {1070, 1900}}},
    {"right half, moved", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {20, 0}, {0, 0}, {{560, 0}, {1100, 1920}}},
};

class RectLayoutTest : public UiFixture {};

TEST_F(RectLayoutTest, PlacesRectanglesByAnchorsPivotPositionAndSize) {
  for (const PlacementCase& c : PlacementCases) {
    SCOPED_TRACE(c.name);
    // Earlier cases stay on the canvas as siblings; they must not influence the rectangle being
    // checked.
    RectTransform& rect = AddRect(c.name, CanvasObject(), c.anchorMin, c.anchorMax, {0, 0}, {0, 0});
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    rect.SetSizeDelta(c.sizeDelta);
    ui.Layout();
    ExpectRectNear(rect.GetCanvasRect(), c.expectedCanvasRect);
    // On the 540 x 960 screen every canvas unit is half a pixel.
    ExpectRectNear(rect.GetScreenRect(), {c.expectedCanvasRect.min * 0.5f, c.expectedCanvasRect.max * 0.5f});
    // The own rectangle keeps the pivot at the origin.
    const Vector2 size = c.expectedCanvasRect.Size();
    // The products are taken per component: a size of (200, 100) with a centred pivot gives (-100,
    // -50) to (100, 50), with a lower-left pivot (0, 0) to (200, 100).
    ExpectRectNear(rect.GetRect(), {-c.pivot * size, (Vector2(1, 1) - c.pivot) * size});
  }
}

TEST_F(RectLayoutTest, OffsetsPlaceTheCornersFromTheirAnchors) {
  // AddRect takes the two anchors and then the two offsets. The upper corner is (1080 - 40, 1920 -
  // 50) = (1040, 1870), so negative maximum offsets move it inwards.
  RectTransform& rect = AddRect("inset", CanvasObject(), {0, 0}, {1, 1}, {20, 30}, {-40, -50});
  ui.Layout();
  ExpectRectNear(rect.GetCanvasRect(), {{20, 30}, {1040, 1870}});
  EXPECT_EQ(rect.GetOffsetMin(), Vector2(20, 30));
  EXPECT_EQ(rect.GetOffsetMax(), Vector2(-40, -50));
}

TEST_F(RectLayoutTest, ChildrenArePlacedInTheirParentsRectangle) {
  RectTransform& parent = AddRect("panel", CanvasObject(), {0, 0}, {0, 0}, {100, 200}, {500, 600});
  RectTransform& child =
      AddRect("right half", parent.GetGameObject(), {0.5f, 0}, {1, 1}, {10, 10}, {-10, -10});
  // The child spans x 300..500 of the panel less 10 on each side, so its upper-right corner is
  // (490, 590). The grandchild hangs from that corner, not from the panel's or the canvas's.
  RectTransform& grandchild = AddRect("corner", child.GetGameObject(), {1, 1}, {1, 1}, {-30, -20}, {0, 0});
  ui.Layout();
  ExpectRectNear(parent.GetCanvasRect(), {{100, 200}, {500, 600}});
  ExpectRectNear(child.GetCanvasRect(), {{310, 210}, {490, 590}});
  ExpectRectNear(grandchild.GetCanvasRect(), {{460, 570}, {490, 590}});
}

TEST_F(RectLayoutTest, TransformScaleRotationAndPositionApplyAboutThePivot) {
  RectTransform& parent = AddRect("scaled", CanvasObject(), {0, 0}, {0, 0}, {200, 300}, {400, 500});
  parent.GetTransform().SetLocalScale({2, 2, 1});
  RectTransform& child =
      AddRect("inner", parent.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-25, -25}, {25, 25});
  RectTransform& turned =
      AddRect("turned", CanvasObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -50}, {100, 50});
  turned.GetTransform().SetLocalEulerAngles({0, 0, 90});
  RectTransform& nudged = AddRect("nudged", CanvasObject(), {0, 0}, {0, 0}, {0, 0}, {10, 10});
  nudged.GetTransform().SetLocalPosition({5, 7, 0});
  ui.Layout();
  // The parent doubles about its centre (300, 400); the child's 50 units become 100.
  ExpectRectNear(parent.GetCanvasRect(), {{100, 200}, {500, 600}});
  ExpectRectNear(child.GetCanvasRect(), {{250, 350}, {350, 450}});
  // A quarter turn swaps the bounds' width and height about the same centre.
  ExpectRectNear(turned.GetCanvasRect(), {{490, 860}, {590, 1060}});
  // The local position is added to the place the anchors give, so both corners move by (5, 7).
  ExpectRectNear(nudged.GetCanvasRect(), {{5, 7}, {15, 17}});
  // A point in the turned rectangle's upper part (its local left side after the turn) maps back.
  const auto local = turned.ScreenPointToLocalPoint(Vector2(540, 1040) * 0.5f);
  ASSERT_TRUE(local.has_value());
  // The point is 80 canvas units above the centre. Undoing the quarter turn maps (0, 80) to (80,
  // 0), since local x points up after the turn.
  EXPECT_NEAR(local->x, 80, 1e-3f);
  EXPECT_NEAR(local->y, 0, 1e-3f);
}

struct ScalingCase {
  Vector2 screen;
  float match;
  float expectedScale;
  Vector2 expectedCanvasSize;
};

// The scale blends the width and height ratios to the 1080 x 1920 reference geometrically. A 1080
// x 1080 screen has ratios 1 and 0.5625; match 0 takes the first, match 1 the second and 0.5 gives
// sqrt(0.5625) = 0.75, where a plain average would give 0.78. The canvas size is the screen
// divided by the scale: 1080 / 0.75 = 1440.
const ScalingCase ScalingCases[] = {
    {{540, 960}, 0.5f, 0.5f, {1080, 1920}},      {{1080, 1920}, 0.5f, 1, {1080, 1920}},
    {{720, 1280}, 0.5f, 2.0f / 3, {1080, 1920}}, {{1080, 1080}, 0.5f, 0.75f, {1440, 1440}},
    {{1080, 1080}, 0, 1, {1080, 1080}},          {{1080, 1080}, 1, 0.5625f, {1920, 1920}},
    {{1920, 1080}, 0.5f, 1, {1920, 1080}},
};

TEST_F(RectLayoutTest, CanvasScalesTheReferenceResolutionToTheScreen) {
  for (const ScalingCase& c : ScalingCases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->ScaleFactor(c.screen), c.expectedScale, 1e-4f);
    const Vector2 size = canvas->CanvasSize(c.screen);
    EXPECT_NEAR(size.x, c.expectedCanvasSize.x, 1e-2f);
    EXPECT_NEAR(size.y, c.expectedCanvasSize.y, 1e-2f);
  }
}

TEST_F(RectLayoutTest, LayoutFollowsTheInputScreenSize) {
  RectTransform& full = AddRect("full", CanvasObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  RectTransform& box = AddRect("box", CanvasObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -100}, {100, 100});
  input.SetScreenSize(1080, 1080);
  // The new screen size reaches the rectangles through a frame, so none is read before it.
  Frame();
  ExpectRectNear(full.GetScreenRect(), {{0, 0}, {1080, 1080}});
  // 200 canvas units at a scale of 0.75, centred on the screen.
  ExpectRectNear(box.GetScreenRect(), {{465, 465}, {615, 615}});
  ExpectRectNear(CanvasObject().GetComponent<RectTransform>()->GetCanvasRect(), {{0, 0}, {1440, 1440}});
}

// Offsets and the position and size pair are two views of the same corners. Here the offsets start
// as (3, -52) and (43, 8), and the uneven pivot makes a mix-up of the axes or of the two corners
// visible.
TEST_F(RectLayoutTest, SettingOneCornerKeepsTheOther) {
  RectTransform& rect = AddRect("edges", CanvasObject(), {0.2f, 0.1f}, {0.6f, 0.9f}, {0, 0}, {0, 0});
  rect.SetPivot({0.25f, 0.75f});
  rect.SetAnchoredPosition({13, -7});
  rect.SetSizeDelta({40, 60});
  ui.Layout();
  const Rect before = rect.GetCanvasRect();
  const Vector2 offsetMax = rect.GetOffsetMax();
  // The pairs describe the same corners.
  ExpectVectorNear(rect.GetOffsetMin(), Vector2(13 - 40 * 0.25f, -7 - 60 * 0.75f));
  ExpectVectorNear(offsetMax, Vector2(13 + 40 * 0.75f, -7 + 60 * 0.25f));
  ExpectVectorNear(rect.GetAnchoredPosition(), Vector2(13, -7));
  ExpectVectorNear(rect.GetSizeDelta(), Vector2(40, 60));

  // Keeping the upper corner at (43, 8) makes the size delta (48, -4) and the anchored position
  // (7, 9). A negative delta is valid here because the anchors span most of the parent's height.
  rect.SetOffsetMin({-5, 12});
  EXPECT_EQ(rect.GetOffsetMin(), Vector2(-5, 12));
  EXPECT_EQ(rect.GetOffsetMax(), offsetMax);
  ui.Layout();
  EXPECT_NEAR(rect.GetCanvasRect().max.x, before.max.x, 1e-3f);
  EXPECT_NEAR(rect.GetCanvasRect().max.y, before.max.y, 1e-3f);

  const Vector2 offsetMin = rect.GetOffsetMin();
  rect.SetOffsetMax({8, -9});
  EXPECT_EQ(rect.GetOffsetMax(), Vector2(8, -9));
  EXPECT_EQ(rect.GetOffsetMin(), offsetMin);

  // A new pivot keeps the anchored position and size, so the corners move.
  const Vector2 position = rect.GetAnchoredPosition();
  const Vector2 size = rect.GetSizeDelta();
  rect.SetPivot({1, 0});
  ExpectVectorNear(rect.GetAnchoredPosition(), position);
  ExpectVectorNear(rect.GetSizeDelta(), size);
  // With the pivot at the lower right, the lower-left corner lies one full width delta to the left
  // of the anchored position and level with it.
  ExpectVectorNear(rect.GetOffsetMin(), position - Vector2(size.x, 0));
}

TEST_F(RectLayoutTest, RectanglesOutsideACanvasAreNotLaidOut) {
  // This object goes straight into the scene with no canvas above it, so its stamp stays at 0 and
  // its rectangle empty.
  GameObject& loose = CreateUiObject(scene, "loose");
  RectTransform& rect = *loose.GetComponent<RectTransform>();
  RectTransform& hidden = AddRect("hidden", CanvasObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  hidden.GetGameObject().SetActive(false);
  ui.Layout();
  EXPECT_EQ(rect.LayoutStamp(), 0);
  EXPECT_FALSE(rect.GetRect().HasArea());
  // The latest layout's stamp marks the rectangles that pass reached; a differing stamp shows that
  // the inactive one was skipped.
  EXPECT_NE(hidden.LayoutStamp(), ui.LatestLayout().Stamp());
}

}  // namespace
}  // namespace ui_test
