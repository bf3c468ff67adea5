#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace ui_test {
namespace {

// A slider track from canvas x 140 to 940 (screen 70 to 470) at screen height 400, range 0..10.
class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    Image& track = AddImage("track", CanvasObject(), {540, 800}, {800, 60});
    slider = &track.GetGameObject().AddComponent<Slider>();
    slider->SetMaxValue(10);
    fill = &AddRect("fill", track.GetGameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    handle = &AddRect("handle", track.GetGameObject(), {0, 0}, {0, 1}, {-10, 0}, {10, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->OnValueChanged().AddListener([this](float value) { changes.push_back(value); });
    Frame();
  }

  // The screen point at a fraction along the track.
  static Vector2 Along(float fraction) { return {70 + 400 * fraction, 400}; }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, PressingAndDraggingFollowThePointerAlongTheTrack) {
  input.InjectPress(Along(0.25f));
  Frame();
  EXPECT_FLOAT_EQ(slider->GetValue(), 2.5f);
  input.InjectMove(Along(0.75f));
  Frame();
  EXPECT_FLOAT_EQ(slider->GetValue(), 7.5f);
  // Beyond the end, and off the track vertically, the value holds at the maximum.
  input.InjectMove(Along(1.5f) + Vector2(0, 200));
  Frame();
  EXPECT_FLOAT_EQ(slider->GetValue(), 10);
  input.InjectRelease();
  Frame();
  input.InjectMove(Along(0.1f));
  Frame();
  EXPECT_FLOAT_EQ(slider->GetValue(), 10);
  EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10}));
  // The fill spans the track up to the value; the handle sits at it.
  ui.Layout();
  EXPECT_NEAR(fill->GetScreenRect().max.x, 470, 1e-3f);
  EXPECT_NEAR(handle->GetScreenRect().Center().x, 470, 1e-3f);
}

TEST_F(SliderTest, WholeNumbersRoundEveryValue) {
  slider->SetWholeNumbers(true);
  input.InjectPress(Along(0.33f));
  Frame();
  EXPECT_FLOAT_EQ(slider->GetValue(), 3);
  input.InjectMove(Along(0.34f));
  Frame();
  input.InjectRelease();
  Frame();
  slider->SetValue(4.6f);
  EXPECT_FLOAT_EQ(slider->GetValue(), 5);
  // Small moves that round to the same number do not notify.
  EXPECT_EQ(changes, (std::vector<float>{3, 5}));
}

TEST_F(SliderTest, RangeChangesClampTheValue) {
  slider->SetValue(8);
  slider->SetMaxValue(5);
  EXPECT_FLOAT_EQ(slider->GetValue(), 5);
  slider->SetValueWithoutNotify(-3);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0);
  slider->SetMinValue(2);
  EXPECT_FLOAT_EQ(slider->GetValue(), 2);
  EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0);
  EXPECT_EQ(changes, (std::vector<float>{8, 5, 2}));
  EXPECT_FLOAT_EQ(fill->GetAnchorMax().x, 0);
  slider->SetValue(3.5f);
  EXPECT_FLOAT_EQ(fill->GetAnchorMax().x, 0.5f);
  EXPECT_FLOAT_EQ(handle->GetAnchorMin().x, 0.5f);
}

TEST_F(SliderTest, ReversedSlidersGrowFromTheFarEnd) {
  slider->SetDirection(SliderDirection::RightToLeft);
  input.InjectPress(Along(0.25f));
  input.InjectRelease();
  Frame();
  EXPECT_FLOAT_EQ(slider->GetValue(), 7.5f);
  EXPECT_FLOAT_EQ(fill->GetAnchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(fill->GetAnchorMax().x, 1);
}

TEST_F(SliderTest, SlidersThatAreNotInteractableIgnoreThePointer) {
  slider->SetInteractable(false);
  input.InjectPress(Along(0.5f));
  Frame();
  input.InjectMove(Along(0.9f));
  Frame();
  EXPECT_FLOAT_EQ(slider->GetValue(), 0);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace ui_test
