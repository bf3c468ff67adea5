/*
 * Checks where HorizontalLayoutGroup puts three cells inside one padded row. The constructor
 * builds the row, each test changes the group or a cell, and Cells() runs a layout pass before
 * reading the rectangles, so the setters have taken effect by then. Canvas y grows upwards: upper
 * cells end at y 180 and lower ones start at y 40.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace ui_test {
namespace {

// A 1000 x 200 row at canvas (0, 0) with padding 10 left, 30 right, 20 top, 40 bottom; free area
// x 10..970, y 40..180. Three children of widths 100, 200, 150 and heights 50, 80, 60.
class LayoutGroupTest : public UiFixture {
 protected:
  LayoutGroupTest() {
    row = &AddRect("row", CanvasObject(), {0, 0}, {0, 0}, {0, 0}, {1000, 200});
    group = &row->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 30, 20, 40});
    group->SetSpacing(5);
    const Vector2 sizes[] = {{100, 50}, {200, 80}, {150, 60}};
    for (const Vector2& size : sizes) {
      RectTransform& child =
          AddRect("cell", row->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
      // Both anchors are at one point, so the size delta is the cell's whole size.
      child.SetSizeDelta(size);
      cells.push_back(&child);
    }
  }

  // Results follow the order of cells, inactive ones included, so an index keeps naming the same
  // cell.
  std::vector<Rect> Cells() {
    ui.Layout();
    std::vector<Rect> rects;
    for (RectTransform* cell : cells) rects.push_back(cell->GetCanvasRect());
    return rects;
  }

  RectTransform* row = nullptr;
  HorizontalLayoutGroup* group = nullptr;
  std::vector<RectTransform*> cells;
};

TEST_F(LayoutGroupTest, ChildrenKeepTheirSizesInARowAlignedInTheFreeArea) {
  group->SetChildAlignment(Alignment::UpperLeft);
  std::vector<Rect> rects = Cells();
  EXPECT_EQ(rects[0], (Rect{{10, 130}, {110, 180}}));
  EXPECT_EQ(rects[1], (Rect{{115, 100}, {315, 180}}));
  EXPECT_EQ(rects[2], (Rect{{320, 120}, {470, 180}}));

  // The row is 460 wide in a free width of 960: centred it starts 250 in, each cell centred vertically.
  group->SetChildAlignment(Alignment::MiddleCenter);
  rects = Cells();
  EXPECT_EQ(rects[0], (Rect{{260, 85}, {360, 135}}));
  EXPECT_EQ(rects[2], (Rect{{570, 80}, {720, 140}}));

  // The row now ends at x 970, so it starts at 970 - 460 = 510, and the cells stand on y 40.
  group->SetChildAlignment(Alignment::LowerRight);
  rects = Cells();
  EXPECT_EQ(rects[2], (Rect{{820, 40}, {970, 100}}));
  EXPECT_EQ(rects[0], (Rect{{510, 40}, {610, 90}}));
}

TEST_F(LayoutGroupTest, ControlledSizesShareTheFreeArea) {
  group->SetControlChildWidth(true);
  group->SetControlChildHeight(true);
  const std::vector<Rect> rects = Cells();
  // (960 - 2 x 5) / 3 = 316.67 wide, 140 high each.
  const float width = 950.0f / 3;
  // The cells start at x 10, 331.67 and 653.33; thirds are inexact in float, hence the tolerance.
  for (std::size_t i = 0; i < rects.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(rects[i].min.x, 10 + static_cast<float>(i) * (width + 5), 1e-3f);
    EXPECT_NEAR(rects[i].Width(), width, 1e-3f);
    EXPECT_NEAR(rects[i].min.y, 40, 1e-3f);
    EXPECT_NEAR(rects[i].max.y, 180, 1e-3f);
  }
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoPlace) {
  cells[1]->GetGameObject().SetActive(false);
  // Moving the pivot to a corner must not shift the cell within the row.
  cells[0]->SetPivot({0, 0});
  const std::vector<Rect> rects = Cells();
  EXPECT_EQ(rects[0], (Rect{{10, 130}, {110, 180}}));
  // Only one gap is left before the third cell: 10 + 100 + 5 = 115.
  EXPECT_EQ(rects[2], (Rect{{115, 120}, {265, 180}}));
}

}  // namespace
}  // namespace ui_test
