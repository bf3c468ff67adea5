/*
 * Checks the collecting minigame twice over: its scoring rules as plain functions, and whole
 * stages played in a scene built for the purpose. The rule tests feed tables of numbers to static
 * functions of the manager. The stage tests hand BuildCollecting to the stage scene, start play,
 * and then let a bot win or leave the clock to run out. Results are read from the manager's
 * reactive properties. Game time moves as the scene runs frames, so waits are frame budgets
 * reckoned at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiObjects.h"
#include "game/Automation/CollectingStrategy.h"
#include "game/MiniGames/Collecting/Cart.h"
#include "game/MiniGames/Collecting/CollectingMiniGameManager.h"
#include "game/Scene/CollectingBuilder.h"
#include "support/MiniGameStageScene.h"

namespace collecting {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::MiniGames::Collecting::Cart;
using Brindle::MiniGames::Collecting::CollectingMiniGameManager;
using Brindle::MiniGames::Collecting::CollectingState;

// Collecting rows of group "MasterDataM": day 5 and day 13.
constexpr int EarlyStage = 19;
constexpr int LateStage = 51;

// Passed to MiniGameStageScene as the factory for its minigame. The builder's Place is applied
// here, after Build has returned, so tests need no positioning of their own.
Brindle::MiniGames::MiniGameManagerBase& BuildCollecting(engine::Scene& scene,
                                                         const Brindle::Scene::GameManagers& managers) {
  auto& manager = Brindle::Scene::CollectingBuilder::Build(scene, *managers.application, *managers.audio);
  manager.GetGameObject().GetTransform().SetPosition(Brindle::Scene::CollectingBuilder::Place);
  return manager;
}

// The cast is unchecked. It holds because the scenes in these tests are made with BuildCollecting,
// which returns the collecting manager as its base type.
CollectingMiniGameManager& Collecting(testsupport::MiniGameStageScene& scene) {
  return static_cast<CollectingMiniGameManager&>(*scene.manager);
}

// Searches below the manager's object at the moment of the call, so a list fetched before a reset
// should not be reused after it.
std::vector<Cart*> Carts(testsupport::MiniGameStageScene& scene) {
  return scene.manager->GetGameObject().GetComponentsInChildren<Cart>();
}

TEST(CollectingRulesTest, TheTargetGrowsWithTheDayUpToACapAndTheCartsThereAre) {
  // With 8 carts the target is 3 on days 1 and 3, 4 on days 4 and 5, and 7 on both day 13 and day
  // 40, which shows the cap. With 5 carts day 13 asks for 5 instead of 7, since no more can be
  // collected than there are.
  const std::vector<std::tuple<int, std::size_t, int>> cases = {{1, 8, 3},  {3, 8, 3},  {4, 8, 4}, {5, 8, 4},
                                                                {13, 8, 7}, {40, 8, 7}, {13, 5, 5}};
  for (const auto& [day, carts, target] : cases)
    EXPECT_EQ(CollectingMiniGameManager::TargetFor(day, carts), target) << "day " << day << ", " << carts;
  EXPECT_EQ(CollectingMiniGameManager::SecondsFor(4), 43);
}

TEST(CollectingRulesTest, TheHeartsAreTheStarsTheTimeLeftStillEarns) {
  // The limit is 40 s, so the borders lie at 20 and 10. A border belongs to the lower count: 20.1
  // s left gives 3, exactly 20 gives 2. Zero seconds still gives 1 here; the fall to 0 hearts is
  // seen only in the clock test.
  const std::vector<std::pair<float, int>> cases = {{40, 3},    {20.1f, 3}, {20, 2},
                                                    {10.1f, 2}, {10, 1},    {0, 1}};
  for (const auto& [left, life] : cases)
    EXPECT_EQ(CollectingMiniGameManager::LifeFor(left, 40), life) << left;
}

class CollectingStageTest : public ::testing::TestWithParam<int> {};

TEST_P(CollectingStageTest, TheBotCollectsTheDaysCartsBeforeTheClockAndTheTitleRestoresThem) {
  testsupport::MiniGameStageScene scene("MasterDataM", GetParam(), &BuildCollecting);
  scene.StartInGame();
  CollectingMiniGameManager& manager = Collecting(scene);
  const std::int32_t target = manager.Target()->Value();
  // The expected target is worked out from the loaded stage's day and the number of cart spots, so
  // the test follows the master data instead of repeating its numbers.
  EXPECT_EQ(target, CollectingMiniGameManager::TargetFor(
                        scene.managers.masterData->CurrentStage()->Value()->Day(), manager.cartSpots.size()));
  Brindle::Automation::CollectingStrategy bot;
  scene.PlayWith(bot);
  // The budget is twice the time limit in frames. A bot that is too slow never brings up the
  // victory state, so the wait ends and the message tells how far it got.
  ASSERT_TRUE(scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; },
                             static_cast<int>(60 * manager.TimeLimit() * 2)))
      << manager.CollectedCount()->Value() << " of " << target << ", " << manager.SecondsLeft()->Value()
      << " s left";
  EXPECT_EQ(manager.CollectedCount()->Value(), target);
  EXPECT_GE(manager.StarCount()->Value(), 1);
  // The stars must agree with the whole seconds shown to the player, not only with the finer clock
  // behind them.
  EXPECT_EQ(manager.StarCount()->Value(),
            CollectingMiniGameManager::LifeFor(static_cast<float>(manager.SecondsLeft()->Value()),
                                               manager.TimeLimit()));
  int chained = 0;
  // IsCollected holds a bool, which adds 0 or 1, so the sum is the number of collected carts.
  for (Cart* cart : Carts(scene)) chained += cart->IsCollected()->Value();
  EXPECT_EQ(chained, target);

  // Returning to the title must undo the whole run. One frame passes before the checks, and the
  // carts are looked up again.
  manager.StartTitle();
  scene.Frame();
  EXPECT_EQ(manager.CollectedCount()->Value(), 0);
  const auto carts = Carts(scene);
  ASSERT_EQ(carts.size(), manager.cartSpots.size()) << "every cart is back in the park";
  for (Cart* cart : carts) EXPECT_FALSE(cart->IsCollected()->Value());
  EXPECT_EQ(manager.SecondsLeft()->Value(), static_cast<std::int32_t>(manager.TimeLimit()));
  EXPECT_EQ(manager.Life()->Value(), 3);
}

INSTANTIATE_TEST_SUITE_P(EarlyAndLate, CollectingStageTest, testing::Values(EarlyStage, LateStage));

class CollectingClockTest : public ::testing::Test {
 protected:
  // Starts play and lets the clock run out with nobody touching the screen.
  void RunOutOfTime() {
    scene.StartInGame();
    // One second more than the limit leaves room for the last tick: a limit of 43 s would give 60
    // * 44 = 2640 frames.
    const int frames = static_cast<int>(60 * (Manager().TimeLimit() + 1));
    ASSERT_TRUE(scene.RunUntil([&] { return Manager().State()->Value() == CollectingState::AskingContinue; },
                               frames));
  }
  CollectingMiniGameManager& Manager() { return Collecting(scene); }

  testsupport::MiniGameStageScene scene{"MasterDataM", EarlyStage, &BuildCollecting};
};

TEST_F(CollectingClockTest, HeartsGoAtHalfAndQuarterTimeAndTheEndOffersAContinue) {
  scene.StartInGame();
  std::vector<std::int32_t> lives;
  // Subscribing delivers the current value at once, which is why the expected list begins with 3
  // although no heart has been lost yet.
  auto subscription = Manager().Life()->Subscribe([&](std::int32_t life) { lives.push_back(life); });
  const int frames = static_cast<int>(60 * (Manager().TimeLimit() + 1));
  ASSERT_TRUE(
      scene.RunUntil([&] { return Manager().State()->Value() == CollectingState::AskingContinue; }, frames));
  // The handler writes to a local vector, while the scene belongs to the fixture and outlives the
  // test body. Ending the subscription here keeps later changes away from a dead vector.
  subscription.Dispose();
  EXPECT_EQ(lives, (std::vector<std::int32_t>{3, 2, 1, 0}));
  EXPECT_EQ(Manager().SecondsLeft()->Value(), 0);
  EXPECT_NE(engine::ui::FindButton(scene.Scene(), "ContinueButton"), nullptr);
  // Running out of time is not yet a defeat: the scene stays in game until the player answers the
  // offer.
  EXPECT_EQ(scene.SceneState(), SceneStateType::InGame);
}

TEST_F(CollectingClockTest, AGrantedContinueBuysMoreTimeWithOneHeart) {
  RunOutOfTime();
  Manager().OnContinueButtonPushed();
  ASSERT_TRUE(
      scene.RunUntil([&] { return Manager().State()->Value() == CollectingState::WaitForInput; }, 600))
      << "the instant ads pay the continue";
  EXPECT_EQ(Manager().Life()->Value(), 1);
  EXPECT_EQ(Manager().SecondsLeft()->Value(),
            static_cast<std::int32_t>(CollectingMiniGameManager::ContinueSeconds));
  // 60 frames are one second, enough for the whole-second counter to drop below its starting
  // value.
  scene.Frames(60);
  EXPECT_EQ(Manager().State()->Value(), CollectingState::WaitForInput) << "the clock runs again";
  EXPECT_LT(Manager().SecondsLeft()->Value(),
            static_cast<std::int32_t>(CollectingMiniGameManager::ContinueSeconds));
}

TEST_F(CollectingClockTest, DecliningTheContinueLosesTheStage) {
  RunOutOfTime();
  scene.Frames(90);  // the decline button shows after a moment
  Manager().OnNoThanksButtonPushed();
  ASSERT_TRUE(scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultDefeat; }, 120));
  EXPECT_EQ(Manager().State()->Value(), CollectingState::Finished);
  EXPECT_EQ(Manager().StarCount()->Value(), 0);
  EXPECT_EQ(Manager().Pay()->Value(), 0);
}

}  // namespace
}  // namespace collecting
