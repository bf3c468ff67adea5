/*
 * Plays the stacking game from title to result and checks its rules: stack height, lives, stars,
 * pay and the continue offer. Tests build a StackingScene, start it, then either let the bot stack
 * or drop items past the platform to lose lives. Progress is awaited with RunUntil under a frame
 * limit, so a stuck game fails its test instead of hanging. Losing the last life opens the offer
 * while the scene is still in game; the answer to it decides between more play and defeat.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "StackingScene.h"
#include "game/Automation/StackingStrategy.h"
#include "game/Enums/SceneStateType.h"

namespace stacking {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::MiniGames::Stacking::StackingMiniGameManager;
using State = StackingScene::State;

// The limit for one whole stage, 90 seconds of game time.
constexpr int StageFrames = 90 * StackingScene::Second;

TEST(StackingRulesTest, TheStackGrowsWithTheSquareRootOfTheDay) {
  const std::vector<std::pair<int, int>> cases = {{1, 3},  {3, 3},  {4, 4},   {8, 4},   {9, 5},
                                                  {12, 5}, {63, 9}, {64, 10}, {400, 10}};
  // The table fits the whole part of the root plus two, capped at ten: day 8 gives 2 + 2 = 4, day
  // 63 gives 7 + 2 = 9, and day 400 would give 22 but stays at 10.
  for (const auto& [day, items] : cases)
    EXPECT_EQ(StackingMiniGameManager::MaxSpawnCountFor(day), items) << day;
}

TEST(StackingSceneTest, TheTitleHoldsOneItemWithFullLivesAndTheSceneSettings) {
  StackingScene game({});
  EXPECT_EQ(game.SceneState(), SceneStateType::Title);
  EXPECT_EQ(game.GameState(), State::BeforeInGame);
  ASSERT_NE(game.Held(), nullptr);
  EXPECT_EQ(game.manager->spawnedCount, 1);
  EXPECT_EQ(game.Stars(), 3);
  EXPECT_FALSE(game.manager->heartImages[0]->IsEnabled()) << "no hearts before play";
  EXPECT_FLOAT_EQ(game.manager->GravityMultiplier(), 5);
  EXPECT_FLOAT_EQ(game.manager->DefaultContactOffset(), 0.5f);
  game.Start();
  EXPECT_EQ(game.GameState(), State::WaitForInput);
  EXPECT_TRUE(game.manager->heartImages[0]->IsEnabled());
}

// Day 4 stacks four items, day 12 five; the bot wins both with every life, through the countdown.
class StackingWinTest : public testing::TestWithParam<int> {};

TEST_P(StackingWinTest, AFullStackStandingThroughTheCountdownWins) {
  StackingScene game({.stageCount = GetParam()});
  game.Start();
  std::vector<State> states;
  // The callback writes to a local vector, so the subscription is disposed of once the stage is
  // won.
  auto subscription = game.manager->State()->Subscribe([&](State s) { states.push_back(s); });
  Brindle::Automation::StackingStrategy bot;
  game.PlayWith(bot);
  ASSERT_TRUE(game.RunUntil([&] { return game.SceneState() == SceneStateType::ResultVictory; }, StageFrames))
      << "stacked " << game.manager->spawnedCount << " of " << game.manager->MaxSpawnCount();
  subscription.Dispose();
  EXPECT_EQ(game.manager->spawnedCount, game.manager->MaxSpawnCount());
  EXPECT_EQ(game.Stars(), 3);
  // Three stars left, so the stage's three-star pay is expected.
  EXPECT_EQ(game.managers.application->MiniGamePay()->Value(),
            game.managers.masterData->CurrentStage()->Value()->Pay3());
  ASSERT_GE(states.size(), 4u);
  // Only the last three states are compared, as the number of states before them grows with the
  // number of items.
  EXPECT_THAT(std::vector<State>(states.end() - 3, states.end()),
              testing::ElementsAre(State::CountingDown, State::Finishing, State::Finished));
  EXPECT_FALSE(game.manager->countDownText->IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Days, StackingWinTest, testing::Values(15, 47));

TEST(StackingLossTest, ThreeDropsOpenTheOfferWithNoStarsAndTheDeclineButtonAfterASecond) {
  StackingScene game({});
  game.Start();
  ASSERT_TRUE(game.DropOffThePlatform());
  // The drop is over when the state leaves Falling, but the life can go a little later, so the
  // test waits for it. The checks below show whether it went.
  game.RunUntil([&] { return game.Life() < 3; }, 5 * StackingScene::Second);
  EXPECT_EQ(game.Life(), 2);
  EXPECT_EQ(game.Stars(), 2);
  EXPECT_EQ(game.manager->spawnedCount, 1) << "only the next item, not the dropped one";
  ASSERT_TRUE(game.LoseAllLives());
  EXPECT_EQ(game.Stars(), 0);
  EXPECT_EQ(game.managers.application->MiniGamePay()->Value(), 0);
  EXPECT_EQ(game.SceneState(), SceneStateType::InGame);
  const auto& offer = game.manager->continueOffer;
  EXPECT_TRUE(offer.continuingUI->IsActiveSelf());
  EXPECT_FALSE(offer.noThanksUI->IsActiveSelf());
  EXPECT_FALSE(game.manager->launcher->IsActiveSelf());
  // Two frames past the second at which the button appears. One of the offer's three seconds is
  // gone, so the gauge should stand near 0.67, between the two bounds below.
  game.Frames(StackingScene::Second + 2);
  EXPECT_TRUE(offer.noThanksUI->IsActiveSelf());
  EXPECT_LT(offer.gauge->GetFillAmount(), 0.7f);
  EXPECT_GT(offer.gauge->GetFillAmount(), 0.6f);
}

TEST(StackingLossTest, AGrantedContinueGivesOneLifeAndStackingGoesOnToAOneStarWin) {
  StackingScene game({});
  game.Start();
  ASSERT_TRUE(game.LoseAllLives());
  ASSERT_TRUE(game.PressButton("ContinueButton"));
  game.Frames(2);  // the house ad shows and pays at once
  EXPECT_EQ(game.GameState(), State::WaitForInput);
  EXPECT_EQ(game.Life(), 1);
  EXPECT_EQ(game.Stars(), 1);
  EXPECT_FALSE(game.manager->continueOffer.continuingUI->IsActiveSelf());
  EXPECT_TRUE(game.manager->launcher->IsActiveSelf());

  // The bot finishes the stack on the single life granted; a further drop would end in a new offer
  // instead of the victory awaited here.
  Brindle::Automation::StackingStrategy bot;
  game.PlayWith(bot);
  ASSERT_TRUE(game.RunUntil([&] { return game.SceneState() == SceneStateType::ResultVictory; }, StageFrames));
  EXPECT_EQ(game.Stars(), 1);
  EXPECT_EQ(game.managers.application->MiniGamePay()->Value(),
            game.managers.masterData->CurrentStage()->Value()->Pay1());
}

// A player gives up on a stack that keeps falling: the bot continues a game a few times, then lets
// the offer run out, and continues again in the next game.
TEST(StackingLossTest, TheBotContinuesAGameAFewTimesThenLetsTheOfferRunOut) {
  StackingScene game({});
  game.Start();
  Brindle::Automation::StackingStrategy bot;
  // Plays up to an offer and returns once it has been answered or has run out. False means that
  // the lives could not be lost or the offer stayed open.
  const auto loseAndLetTheBotAnswer = [&] {
    game.onInput = nullptr;
    if (!game.LoseAllLives()) return false;
    // LoseAllLives steers through onInput and leaves it empty, so the bot can take over only after
    // it.
    game.PlayWith(bot);
    // Five seconds outlast the three-second offer, so this wait covers both a taken offer and one
    // left to lapse.
    return game.RunUntil([&] { return game.GameState() != State::AskingContinue; },
                         5 * StackingScene::Second);
  };
  for (int offer = 1; offer <= Brindle::Automation::StackingStrategy::ContinuesPerGame; ++offer) {
    ASSERT_TRUE(loseAndLetTheBotAnswer()) << "offer " << offer;
    ASSERT_EQ(game.GameState(), State::WaitForInput) << "offer " << offer << " taken";
    // With one life back, a single drop brings the next round to its offer.
    EXPECT_EQ(game.Life(), 1);
  }
  ASSERT_TRUE(loseAndLetTheBotAnswer());
  EXPECT_EQ(game.GameState(), State::Finished);
  ASSERT_EQ(game.SceneState(), SceneStateType::ResultDefeat);

  game.onInput = nullptr;
  game.managers.mainViewModel->TopCommand()->Execute();  // the result screen's retry
  ASSERT_EQ(game.SceneState(), SceneStateType::Title);
  game.Start();
  // The same bot object plays on, so this passes only if its count of continues starts afresh with
  // the new game.
  ASSERT_TRUE(loseAndLetTheBotAnswer());
  EXPECT_EQ(game.GameState(), State::WaitForInput) << "a new game, a new offer taken";
}

TEST(StackingLossTest, DecliningTheOfferIsADefeatWithNoPay) {
  StackingScene game({});
  game.Start();
  ASSERT_TRUE(game.LoseAllLives());
  EXPECT_FALSE(game.PressButton("NoThanksButton")) << "hidden for the first second";
  game.Frames(StackingScene::Second + 2);
  ASSERT_TRUE(game.PressButton("NoThanksButton"));
  EXPECT_EQ(game.SceneState(), SceneStateType::ResultDefeat);
  EXPECT_EQ(game.GameState(), State::Finished);
  EXPECT_EQ(game.Stars(), 0);
  EXPECT_EQ(game.managers.application->MiniGamePay()->Value(), 0);
  EXPECT_FALSE(game.manager->continueOffer.continuingUI->IsActiveSelf());
  EXPECT_FALSE(game.manager->heartImages[0]->IsEnabled());
}

TEST(StackingLossTest, TheOfferRunsOutAfterThreeSecondsInDefeat) {
  StackingScene game({});
  game.Start();
  ASSERT_TRUE(game.LoseAllLives());
  // Stops ten frames short of the end, where the offer must still be open. The twelve frames that
  // follow carry it two frames past.
  game.Frames(3 * StackingScene::Second - 10);
  EXPECT_EQ(game.GameState(), State::AskingContinue);
  EXPECT_GT(game.manager->continueOffer.gauge->GetFillAmount(), 0);
  game.Frames(12);
  EXPECT_EQ(game.GameState(), State::Finished);
  EXPECT_EQ(game.SceneState(), SceneStateType::ResultDefeat);
}

}  // namespace
}  // namespace stacking
