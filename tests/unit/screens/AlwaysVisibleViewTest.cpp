/*
 * Checks the overlay that shows the coin total and the floating praise words. The fixture stores a
 * total of 1,234, builds a whole scene on that save, and the tests then change the total or
 * publish a praise message and read back texts, positions, colours and haptic calls as frames
 * pass. The counting tests first let the scene's opening second go by, because a change made
 * within it is shown without counting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/rx/MessageBroker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/MessageArgs/ShowPraiseMessageArgs.h"
#include "support/TempDir.h"
#include "unit/gamedata/TestTables.h"
#include "unit/screens/ScreenTimeline.h"
#include "unit/screens/ScreensScene.h"

namespace screens {
namespace {

using Brindle::Enums::SceneStateType;
using engine::services::FakeHaptics;
using gamedata::StageRow;

std::vector<Brindle::Schemas::WeightMasterDataPair> Group() {
  return gamedata::OnlyGroup(gamedata::MakeGroup("MasterDataM", {StageRow{1}, StageRow{1}, StageRow{1}},
                                                 {0, 1000000}, {0, 1000000}, {0, 1000000}));
}

class AlwaysVisibleViewTest : public ::testing::Test {
 protected:
  AlwaysVisibleViewTest() {
    // The save has to be written before the scene is built on it: the stored 1,234 is what the
    // counter shows at the start.
    StoreBefore(save.Path(), "MasterDataM", {{"StageCount", 2}, {"CoinCount", 1234}});
    scene = std::make_unique<ScreensScene>(save.Path(), Group());
  }
  std::string Shown() { return scene->screens.overlay->CoinCountText()->GetText(); }
  // Counts the haptic calls from index `from` onwards that equal this one exact transient pulse;
  // other calls in the log are passed over. Callers take the log's size before a change and pass
  // it in, so earlier pulses are left out.
  int Ticks(std::size_t from) {
    int ticks = 0;
    for (std::size_t index = from; index < scene->haptics.Calls().size(); ++index)
      ticks += scene->haptics.Calls()[index] ==
               FakeHaptics::Call{FakeHaptics::Kind::Transient, 0.4f, 1.0f, 0, false};
    return ticks;
  }
  void SetCoins(std::int32_t coins) { scene->managers.playerPrefs->CoinCount()->SetValue(coins); }

  // Declared before the scene, so it is destroyed after it: the folder outlives the scene that was
  // opened on it.
  testsupport::TempDir save;
  std::unique_ptr<ScreensScene> scene;
};

TEST_F(AlwaysVisibleViewTest, GainsCountUpWithTicksAndSpendingCountsDownQuietly) {
  EXPECT_EQ(Shown(), "1,234");
  // Within the first second a change lands at once.
  SetCoins(1300);
  EXPECT_EQ(Shown(), "1,300");
  // Moves past the opening second; otherwise the gain below would land at once and leave no count
  // to watch.
  scene->FramesUntil([&] { return scene->GetScene().GetTime().time() >= 1.5f; });

  std::size_t hapticsBefore = scene->haptics.Calls().size();
  SetCoins(2300);
  ScreenTimeline earning(*scene);
  earning.WatchText("shown", [&] { return Shown(); });
  earning.Run(2.2f);
  const auto rising = earning.Changes("shown");
  ASSERT_GE(rising.size(), 10u);
  EXPECT_EQ(rising.back().second, "2,300");
  // The gain of 1,000 should take about two seconds: the last change comes after 1.5 s, but no
  // later than 2.0 s plus one frame and a little for rounding.
  EXPECT_GT(rising.back().first, 1.5f);
  EXPECT_LE(rising.back().first, 2.0f + ScreensScene::FrameTime + 1e-3f);
  // One pulse per change of the shown text: a pulse on a frame where the text stood still, or a
  // change without a pulse, would break the equality.
  EXPECT_EQ(Ticks(hapticsBefore), static_cast<int>(rising.size()));

  hapticsBefore = scene->haptics.Calls().size();
  SetCoins(300);
  ScreenTimeline spending(*scene);
  spending.WatchText("shown", [&] { return Shown(); });
  spending.Run(0.6f);
  const auto falling = spending.Changes("shown");
  ASSERT_FALSE(falling.empty());
  EXPECT_EQ(falling.back().second, "300");
  // Going down is much quicker: 2,300 to 300 has to be finished within 0.33 s plus one frame.
  EXPECT_LE(falling.back().first, 0.33f + ScreensScene::FrameTime + 1e-3f);
  EXPECT_EQ(Ticks(hapticsBefore), 0);
}

TEST_F(AlwaysVisibleViewTest, ANewTotalDuringACountCarriesOnFromTheShownValue) {
  scene->FramesUntil([&] { return scene->GetScene().GetTime().time() >= 1.5f; });
  SetCoins(2234);
  scene->Frames(30);
  // Between 1,234 and 2,234 the text has exactly one comma, so 1,700 would become 1700. The two
  // calls to Shown() return the same text, since no frame runs between them.
  const int midway = std::stoi(Shown().erase(Shown().find(','), 1));
  ASSERT_GT(midway, 1234);
  ASSERT_LT(midway, 2234);
  SetCoins(3234);
  std::vector<int> shown;
  for (int frame = 0; frame < 130; ++frame) {
    scene->Frames(1);
    std::string text = Shown();
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    shown.push_back(std::stoi(text));
  }
  // Had the second count started again from the old total of 1,234, the first value seen would lie
  // below midway.
  EXPECT_GE(shown.front(), midway);
  for (std::size_t index = 1; index < shown.size(); ++index) EXPECT_GE(shown[index], shown[index - 1]);
  EXPECT_EQ(shown.back(), 3234);
}

TEST_F(AlwaysVisibleViewTest, TheCounterHidesDuringPlayAndTheRewardBox) {
  EXPECT_TRUE(scene->IsShown("Coin Count"));
  ASSERT_TRUE(scene->Press("StartButton"));
  EXPECT_FALSE(scene->IsShown("Coin Count"));
  scene->MiniGame().Finish(2);
  EXPECT_TRUE(scene->IsShown("Coin Count"));
}

TEST_F(AlwaysVisibleViewTest, APraiseFloatsUpFadesAndGoes) {
  engine::rx::MessageBroker::Default().Publish(
      Brindle::MessageArgs::ShowPraiseMessageArgs({120, -200}, 80, {1, 0.5f, 0, 1}, "GREAT!"));
  // Looked up without running a frame, so publishing the message must create the object straight
  // away.
  engine::GameObject* praise = engine::ui::FindUiObject(scene->GetScene(), "Praise");
  ASSERT_NE(praise, nullptr);
  auto* text = praise->GetComponent<engine::ui::Text>();
  EXPECT_EQ(text->GetText(), "GREAT!");
  EXPECT_EQ(text->GetFontSize(), 80);
  EXPECT_EQ(praise->GetTransform().GetParent(), &scene->screens.overlay->GetTransform());
  // The message's point is a position local to the overlay, with z set to 0.
  EXPECT_EQ(praise->GetTransform().GetLocalPosition(), (engine::Vector3{120, -200, 0}));
  scene->Frames(30);
  EXPECT_GT(praise->GetTransform().GetLocalPosition().y, -200);
  EXPECT_LT(text->GetColor().a, 1);
  EXPECT_GT(text->GetColor().a, 0);
  // After 62 frames in all, the praise must have finished fading and removed itself.
  scene->Frames(32);
  EXPECT_EQ(engine::ui::FindUiObject(scene->GetScene(), "Praise", true), nullptr);
}

// A long word praised near an edge is moved in until it fits on the screen.
TEST_F(AlwaysVisibleViewTest, ALongPraiseNearTheEdgeStaysOnTheScreen) {
  scene->Frames(1);
  // The check measures from the overlay's centre, so its edges lie at plus and minus half its
  // width.
  const float halfCanvas =
      scene->screens.overlay->GetComponent<engine::ui::RectTransform>()->GetRect().Size().x / 2;
  for (const float x : {-500.0f, 500.0f}) {
    engine::rx::MessageBroker::Default().Publish(
        Brindle::MessageArgs::ShowPraiseMessageArgs({x, 0}, 100, {1, 1, 1, 1}, "WONDERFUL!"));
    engine::GameObject* praise = engine::ui::FindUiObject(scene->GetScene(), "Praise");
    ASSERT_NE(praise, nullptr);
    // A word of 750 units reaches 375 to either side of its centre, so one placed at 100 ends at
    // 475, and that end has to stay within half the canvas.
    const float placed = praise->GetTransform().GetLocalPosition().x;
    // Ten bold capitals at size 100 take about 750 units.
    EXPECT_LE(std::abs(placed) + 375, halfCanvas + 1) << "praised at " << x;
    EXPECT_GT(std::abs(placed), 0) << "moved in only as far as needed";
    // Removed before the next pass, so that the lookup by name finds the new praise and not this
    // one.
    scene->GetScene().Destroy(*praise);
    scene->Frames(1);
  }
}

}  // namespace
}  // namespace screens
