#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"

namespace ui_test {
namespace {

// Screen pixels are half canvas units here.
Vector2 Screen(Vector2 canvasPoint) {
  return canvasPoint * 0.5f;
}

class HitTestTest : public UiFixture {
 protected:
  HitTestTest()
      : lower(AddImage("lower", CanvasObject(), {400, 400}, {200, 200})),
        upper(AddImage("upper", CanvasObject(), {500, 400}, {200, 200})) {}

  Graphic* HitAt(Vector2 canvasPoint) {
    ui.Layout();
    return ui.RaycastTopMost(Screen(canvasPoint));
  }

  Image& lower;
  Image& upper;
};

TEST_F(HitTestTest, TheLastDrawnGraphicUnderThePointWins) {
  EXPECT_EQ(HitAt({450, 400}), &upper);
  EXPECT_EQ(HitAt({350, 400}), &lower);
  EXPECT_EQ(HitAt({580, 400}), &upper);
  EXPECT_EQ(HitAt({800, 400}), nullptr);
  // Moving the lower image after its sibling draws it on top.
  lower.GetTransform().SetSiblingIndex(1);
  EXPECT_EQ(HitAt({450, 400}), &lower);
}

TEST_F(HitTestTest, ChildrenDrawOverTheirParent) {
  Image& child = AddImage("child", lower.GetGameObject(), {50, 100}, {50, 50});
  child.GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
  // The child sits in the part of the lower image that the upper image does not cover.
  EXPECT_EQ(HitAt({350, 400}), &child);
  // Children of a sibling drawn earlier are still below the later sibling.
  child.GetComponent<RectTransform>()->SetAnchoredPosition({170, 100});
  EXPECT_EQ(HitAt({470, 400}), &upper);
}

TEST_F(HitTestTest, GraphicsThatAreNotTargetsHiddenOrDisabledAreSkipped) {
  upper.SetRaycastTarget(false);
  EXPECT_EQ(HitAt({450, 400}), &lower);
  upper.SetRaycastTarget(true);
  upper.SetEnabled(false);
  EXPECT_EQ(HitAt({450, 400}), &lower);
  upper.SetEnabled(true);
  upper.GetGameObject().SetActive(false);
  EXPECT_EQ(HitAt({450, 400}), &lower);
  // Hidden after the layout pass: the pass's list must not hit it either.
  upper.GetGameObject().SetActive(true);
  ui.Layout();
  upper.GetGameObject().SetActive(false);
  EXPECT_EQ(ui.RaycastTopMost(Screen({450, 400})), &lower);
}

TEST_F(HitTestTest, HigherSortOrderCanvasesAreOnTop) {
  GameObject& overlayObject = CreateUiObject(scene, "overlay");
  auto& overlay = overlayObject.AddComponent<Canvas>();
  Image& cover = AddImage("cover", overlayObject, {400, 400}, {300, 300});
  // Made later, but a lower sort order puts it beneath the first canvas.
  overlay.SetSortOrder(-1);
  EXPECT_EQ(HitAt({450, 400}), &upper);
  EXPECT_EQ(HitAt({280, 400}), &cover);
  overlay.SetSortOrder(1);
  EXPECT_EQ(HitAt({450, 400}), &cover);
}

// Canvases of equal sort order stack in the order a walk of the scene meets them, whatever order they
// woke in; hidden and destroyed canvases drop out.
TEST_F(HitTestTest, CanvasesOfEqualSortOrderStackInSceneOrder) {
  GameObject& earlierRoot = CreateUiObject(scene, "earlier root");
  GameObject& laterRoot = CreateUiObject(scene, "later root");
  GameObject& first = CreateUiObject(scene, "first", &laterRoot.GetTransform());
  first.AddComponent<Canvas>();
  Image& firstCover = AddImage("first cover", first, {450, 400}, {100, 100});
  GameObject& second = CreateUiObject(scene, "second", &earlierRoot.GetTransform());
  second.AddComponent<Canvas>();
  Image& secondCover = AddImage("second cover", second, {450, 400}, {100, 100});
  // The first canvas woke first, but its root comes later in the scene: it is on top.
  EXPECT_EQ(HitAt({450, 400}), &firstCover);

  second.GetTransform().SetParent(&laterRoot.GetTransform(), false);
  EXPECT_EQ(HitAt({450, 400}), &secondCover) << "now the later sibling under the same root";

  second.SetActive(false);
  EXPECT_EQ(HitAt({450, 400}), &firstCover);
  second.SetActive(true);
  EXPECT_EQ(HitAt({450, 400}), &secondCover);
  scene.Destroy(second);
  scene.Frame(FrameTime);
  EXPECT_EQ(HitAt({450, 400}), &firstCover);
}

TEST_F(HitTestTest, RotatedRectanglesAreHitInTheirTurnedShape) {
  upper.GetGameObject().SetActive(false);
  lower.GetTransform().SetLocalEulerAngles({0, 0, 45});
  // The corner of the unturned square is outside the diamond; the tip of the diamond is inside.
  EXPECT_EQ(HitAt({490, 490}), nullptr);
  EXPECT_EQ(HitAt({400, 535}), &lower);
}

TEST_F(HitTestTest, RectMasksClipTheirDescendants) {
  upper.GetGameObject().SetActive(false);
  lower.GetGameObject().AddComponent<RectMask>();
  Image& spill = AddImage("spill", lower.GetGameObject(), {200, 100}, {200, 50});
  spill.GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
  // The child spans canvas x 400..600 but the mask ends at 500.
  EXPECT_EQ(HitAt({450, 400}), &spill);
  EXPECT_EQ(HitAt({550, 400}), nullptr);
}

TEST_F(HitTestTest, PressesReachTheNearestButtonAboveTheHitGraphic) {
  auto& button = lower.GetGameObject().AddComponent<Button>();
  Image& icon = AddImage("icon", lower.GetGameObject(), {100, 100}, {40, 40});
  icon.GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
  upper.GetGameObject().SetActive(false);
  ui.Layout();
  EXPECT_EQ(ui.RaycastTopMost(Screen({400, 400})), &icon);
  EXPECT_EQ(ui.OperableAt(Screen({400, 400})), &button);
  button.SetInteractable(false);
  EXPECT_EQ(ui.OperableAt(Screen({400, 400})), nullptr);
  // A plain image on top blocks the button beneath.
  button.SetInteractable(true);
  upper.GetGameObject().SetActive(true);
  ui.Layout();
  EXPECT_EQ(ui.OperableAt(Screen({450, 400})), nullptr);
  EXPECT_EQ(ui.OperableAt(Screen({320, 400})), &button);
}

}  // namespace
}  // namespace ui_test
