/*
 * Drives the paid-continue path through a headless FlowScene with a fake ad service and test
 * mini-game managers. A manager raises its result or its wish to continue, the flow answers with a
 * scene state or a rewarded ad, and the test plays the ad's events back by hand. The outcome is
 * read from the scene state, the analytics events and the counters the manager keeps. Play has to
 * be started before a continue can be asked for, and an ad has to be marked ready before it can be
 * shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Managers/AdManager.h"
#include "unit/flow/FlowScene.h"
#include "unit/flow/FlowTables.h"

namespace flow {
namespace {

using Brindle::Enums::SceneStateType;
using engine::services::AdEventKind;
using engine::services::AdFormat;
using engine::services::ProgressionEvent;
using engine::services::ProgressionStatus;
using Kind = TestMiniGameManager::Kind;

// Counts events that close a stage: a progression whose status is not Start and whose path is a
// single part beginning with "Stage_". Start events and longer paths are left out, so one finished
// stage adds one.
int StageResults(const engine::services::FakeAnalytics& analytics) {
  int count = 0;
  for (const auto& event : analytics.Events()) {
    const auto* progression = std::get_if<ProgressionEvent>(&event);
    if (progression && progression->status != ProgressionStatus::Start &&
        progression->progression.size() == 1 && progression->progression[0].starts_with("Stage_")) {
      ++count;
    }
  }
  return count;
}

// Stage 2 of the three-day tables, with a second manager of a kind no stage of them plays.
class ContinueFlowTest : public testing::Test {
 protected:
  ContinueFlowTest() {
    // The save is written before the scene is constructed, because the launch takes its starting
    // stage from it.
    StoreBefore(dir.Path(), {{"StageCount", 2}});
    flow.emplace(dir.Path(),
                 FlowScene::Setup{ThreeDayGroup(), {{Kind::Scanning, Kind::ScanningVIP}, {Kind::Stacking}}});
    flow->ads.FinishInitialize();
  }
  void Start() { flow->managers.mainViewModel->StartCommand()->Execute(); }
  void ServeRewarded(bool paid) {
    flow->ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, rewarded);
    // The reward arrives between Displayed and Hidden. Without it, Hidden closes an ad that earned
    // nothing.
    if (paid) flow->ads.Deliver(AdFormat::Rewarded, AdEventKind::RewardReceived, rewarded);
    flow->ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, rewarded);
  }

  const std::string rewarded{Brindle::Managers::AdManager::RewardedAdUnitId};
  // Declared before flow, so it is destroyed after it and the save directory outlasts the running
  // game.
  testsupport::TempDir dir;
  std::optional<FlowScene> flow;
};

TEST_F(ContinueFlowTest, ResultsOfAManagerThatIsNotPlayingAreIgnored) {
  // miniGames follows the order of the setup, so index 1 is the Stacking manager, while stage 2 is
  // played by the Scanning one at index 0.
  TestMiniGameManager& other = *flow->miniGames[1];
  ASSERT_NE(&flow->Current(), &other);
  other.Finish(3);
  EXPECT_EQ(flow->SceneState(), SceneStateType::Title) << "before play";
  Start();
  other.Finish(3);
  other.Finish(0);
  EXPECT_EQ(flow->SceneState(), SceneStateType::InGame) << "not the current mini-game";

  flow->Current().Finish(0);
  EXPECT_EQ(flow->SceneState(), SceneStateType::ResultDefeat);
  flow->Current().Finish(3);  // a late victory over the result screen
  EXPECT_EQ(flow->SceneState(), SceneStateType::ResultDefeat);
  // Five results were raised in all, but just the defeat of the current manager during play
  // reached analytics.
  EXPECT_EQ(StageResults(flow->analytics), 1);

  // The ad is ready here, so the missing Show call comes from the scene state and not from an
  // empty ad slot.
  flow->ads.SetReady(AdFormat::Rewarded, rewarded, true);
  flow->Current().AskToContinue();
  EXPECT_EQ(flow->ads.CountOf(engine::services::FakeAdMediation::CallKind::Show, AdFormat::Rewarded), 0)
      << "no continue ad over the result screen";
  EXPECT_EQ(flow->Current().adsEndedWithoutReward, 1) << "the manager is told, so its gauge does not hang";
}

TEST_F(ContinueFlowTest, AContinuePaidAfterTheOfferEndedIsNotGranted) {
  Start();
  TestMiniGameManager& game = flow->Current();
  flow->ads.SetReady(AdFormat::Rewarded, rewarded, true);
  game.AskToContinue();
  // IsAskingContinue returns this flag, so clearing it withdraws the offer while the reward is
  // still to come.
  game.asking = false;  // the offer ran out while the ad was on its way
  ServeRewarded(true);
  EXPECT_EQ(game.continues, 0);
}

TEST_F(ContinueFlowTest, TheManagerIsToldWhenTheContinueAdClosesEarlyFailsOrIsNotReady) {
  Start();
  TestMiniGameManager& game = flow->Current();
  game.AskToContinue();  // nothing loaded
  EXPECT_EQ(game.adsEndedWithoutReward, 1);

  flow->ads.SetReady(AdFormat::Rewarded, rewarded, true);
  game.AskToContinue();
  ServeRewarded(false);
  EXPECT_EQ(game.adsEndedWithoutReward, 2);

  flow->ads.SetReady(AdFormat::Rewarded, rewarded, true);
  game.AskToContinue();
  flow->ads.Deliver(AdFormat::Rewarded, AdEventKind::DisplayFailed, rewarded, -5201);
  EXPECT_EQ(game.adsEndedWithoutReward, 3);

  flow->ads.SetReady(AdFormat::Rewarded, rewarded, true);
  game.AskToContinue();
  ServeRewarded(true);
  // A paid ad leaves this count at 3 and raises continues instead, so each ask ends in one of the
  // two answers.
  EXPECT_EQ(game.adsEndedWithoutReward, 3);
  EXPECT_EQ(game.continues, 1);
  EXPECT_EQ(flow->SceneState(), SceneStateType::InGame);
}

}  // namespace
}  // namespace flow
