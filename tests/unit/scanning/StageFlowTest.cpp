/*
 * Plays whole stages from launch to result and checks the order of states and the final counters.
 * Stage 1 goes straight into play, while the later stages wait on the title until StartInGame is
 * called. After that the bot drives the pointer through the input hook, and RunUntil steps frames
 * until victory or until the frame limit is reached. The state sequence is recorded through a
 * subscription, so a change between two polls is not missed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "CheckoutScene.h"
#include "game/Automation/ScanningStrategy.h"
#include "game/Enums/SceneStateType.h"

namespace scanning {
namespace {

using Brindle::Enums::GameStateType;
using Brindle::Enums::SceneStateType;

constexpr int StageFrames = 60 * 90;

// Stage 1 plays its five items: the title item, then four from the belt.
class StageFlowTest : public ::testing::Test {
 protected:
  // The bot acts only while the scene is in play, so it sends no input on the title or the result
  // screen.
  void PlayWithBot() {
    checkout.onInput = [this](engine::input::Input& input) {
      if (checkout.SceneState() == SceneStateType::InGame) bot.Act(checkout.GetScene(), input);
    };
  }

  CheckoutScene checkout{1};
  Brindle::Automation::ScanningStrategy bot;
};

TEST_F(StageFlowTest, FirstLaunchPlaysAtOnceHoldingTheTitleItem) {
  checkout.Frame();
  EXPECT_EQ(checkout.SceneState(), SceneStateType::InGame);
  EXPECT_EQ(checkout.GameState(), GameStateType::Holding);
  EXPECT_EQ(checkout.manager->SpawnedCount(), 2) << "the title item, and the belt's first at once";
  EXPECT_EQ(checkout.Sensor().spawnParent->GetTransform().ChildCount(), 1u);
  EXPECT_EQ(checkout.manager->ItemsPerStage()->Value(), 5);
  ASSERT_NE(checkout.Held(), nullptr);
  EXPECT_NE(checkout.Held()->Barcode(), nullptr);
}

TEST_F(StageFlowTest, DraggedItemsAreScannedOneByOneUntilVictory) {
  std::vector<GameStateType> states;
  // Subscribed before the first frame, so the list also covers the step from None to the first
  // Holding.
  auto subscription = checkout.manager->GameState()->Subscribe([&](GameStateType s) { states.push_back(s); });
  PlayWithBot();
  ASSERT_TRUE(
      checkout.RunUntil([&] { return checkout.SceneState() == SceneStateType::ResultVictory; }, StageFrames))
      << "scanned " << checkout.manager->ScannedCount()->Value() << ", score "
      << checkout.manager->Score()->Value();
  // The callback refers to the local vector, while the scene belongs to the fixture and outlives
  // it, so the subscription has to end here.
  subscription.Dispose();
  EXPECT_EQ(checkout.manager->ScannedCount()->Value(), 5);
  EXPECT_EQ(checkout.manager->SpawnedCount(), 5);
  EXPECT_GE(checkout.manager->StarCount()->Value(), 1);
  EXPECT_EQ(checkout.manager->EarningScore()->Value(), 0);
  std::vector<GameStateType> expected = {GameStateType::None};
  // Each item adds Holding, Scanning and a closing state, so five items make 15 entries after the
  // leading None. The closing state is None for the first four and SceneTransition for the last,
  // which has no item to follow it.
  for (int item = 0; item < 5; ++item) {
    expected.push_back(GameStateType::Holding);
    expected.push_back(GameStateType::Scanning);
    expected.push_back(item < 4 ? GameStateType::None : GameStateType::SceneTransition);
  }
  EXPECT_EQ(states, expected);
}

class BotStageTest : public ::testing::TestWithParam<int> {};

// Later stages of group "MasterDataM": 8 and 10 items, and stage 6, a VIP stage of 8 items.
TEST_P(BotStageTest, TheBotWinsEveryKindOfCheckoutStage) {
  CheckoutScene checkout{GetParam()};
  checkout.Frames(2);
  ASSERT_EQ(checkout.SceneState(), SceneStateType::Title);
  // Without this call the scene would stay on the title and the bot, which waits for play, would
  // never act.
  checkout.managers.application->StartInGame();
  Brindle::Automation::ScanningStrategy bot;
  checkout.onInput = [&](engine::input::Input& input) {
    if (checkout.SceneState() == SceneStateType::InGame) bot.Act(checkout.GetScene(), input);
  };
  ASSERT_TRUE(
      checkout.RunUntil([&] { return checkout.SceneState() == SceneStateType::ResultVictory; }, StageFrames))
      << "scanned " << checkout.manager->ScannedCount()->Value() << " of "
      << checkout.manager->ItemsPerStage()->Value();
  // Compared with the stage's own item count, because the three stages differ in length.
  EXPECT_EQ(checkout.manager->ScannedCount()->Value(), checkout.manager->ItemsPerStage()->Value());
  EXPECT_GE(checkout.manager->StarCount()->Value(), 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, BotStageTest, ::testing::Values(2, 5, 6));

}  // namespace
}  // namespace scanning
