/*
 * Drives the application from launch through title, play, result, reward and upgrade screens, and
 * checks the scene state, stage counter, coins, analytics, ads and review prompts. A test first
 * writes the player's store, then builds a FlowScene on that directory, since the stage to open is
 * taken from it at launch. View-model commands act as the player's presses, and a
 * TestMiniGameManager ends a stage with the star count given to Finish. Effects are read back from
 * the scene and its fake services, or from the files left on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "game/Managers/AdManager.h"
#include "unit/flow/FlowScene.h"
#include "unit/flow/FlowTables.h"

namespace flow {
namespace {

using Brindle::Enums::SceneStateType;
using engine::services::ProgressionEvent;
using engine::services::ProgressionStatus;

// Keeps the stage-level events of one status. Analytics also carries progressions for the
// mini-game, for rewarded ads and for continues; the size and prefix tests drop those, so callers
// can compare exact counts.
std::vector<ProgressionEvent> Progressions(const engine::services::FakeAnalytics& analytics,
                                           ProgressionStatus status) {
  std::vector<ProgressionEvent> found;
  for (const auto& event : analytics.Events()) {
    if (const auto* progression = std::get_if<ProgressionEvent>(&event);
        progression && progression->status == status && progression->progression.size() == 1 &&
        progression->progression[0].starts_with("Stage_")) {
      found.push_back(*progression);
    }
  }
  return found;
}

// Holds at most one running application per test. Launch fills it, Play carries a stage from title
// to result, and Top leaves the current screen, so a stage reads as Launch, Play, Top.
class ApplicationFlowTest : public testing::Test {
 protected:
  // Launches at stage (1 is a fresh start), with the three-day tables.
  FlowScene& Launch(int stage, bool cheapUpgrade = false, int coins = 0) {
    // For stage 1 with no coins nothing is written, so the application meets an empty directory as
    // on a first install. Other values must be stored before the scene is built below.
    if (stage != 1 || coins != 0) StoreBefore(dir.Path(), {{"StageCount", stage}, {"CoinCount", coins}});
    flow.emplace(dir.Path(), FlowScene::Setup{ThreeDayGroup(cheapUpgrade)});
    // The reference points into the optional, so a second Launch or emplace in the same test would
    // leave the earlier one dangling.
    return *flow;
  }
  // Plays the current stage from the title to its result.
  void Play(int stars) {
    // Needs the scene to be on a title. With stars 0 the stage ends in ResultDefeat, with 1 to 3
    // in ResultVictory.
    flow->managers.mainViewModel->StartCommand()->Execute();
    flow->Current().Finish(stars);
  }
  void Top() { flow->managers.mainViewModel->TopCommand()->Execute(); }

  // Declared before flow, so it is destroyed after it: the scene shuts down while the directory
  // holding its store still exists.
  testsupport::TempDir dir;
  // Optional because the scene may be built only after the store has been written.
  std::optional<FlowScene> flow;
};

TEST_F(ApplicationFlowTest, FreshInstallGoesStraightIntoTheFirstStageWithoutAStageStart) {
  FlowScene& f = Launch(1);
  EXPECT_EQ(f.SceneState(), SceneStateType::InGame);
  // Play has begun although StartCommand was never executed. That skipped press is also why the
  // next check finds no stage start in analytics.
  EXPECT_EQ(f.Current().plays, 1);
  EXPECT_TRUE(Progressions(f.analytics, ProgressionStatus::Start).empty());

  f.Current().Finish(3);
  EXPECT_EQ(f.SceneState(), SceneStateType::ResultVictory);
  Top();
  // The counter moves on leaving the result, not when the stage finishes.
  EXPECT_EQ(f.StageCount(), 2);
  EXPECT_EQ(f.SceneState(), SceneStateType::Title);
}

TEST_F(ApplicationFlowTest, LaterLaunchesOpenTheTitleOfTheStoredStage) {
  FlowScene& f = Launch(5);
  EXPECT_EQ(f.SceneState(), SceneStateType::Title);
  EXPECT_EQ(f.Current().titles, 1);
  EXPECT_EQ(f.Current().plays, 0);
  EXPECT_EQ(f.managers.application->DayCount()->Value(), 2);

  f.managers.mainViewModel->StartCommand()->Execute();
  EXPECT_EQ(f.SceneState(), SceneStateType::InGame);
  const auto starts = Progressions(f.analytics, ProgressionStatus::Start);
  // One event in total: opening the title logs no start, only starting play does. Its name pads
  // the stage number to eight digits.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].progression[0], "Stage_00000005");
}

TEST_F(ApplicationFlowTest, VictoryAndDefeatLogTheResultAndPlayTheCompletionSoundOnlyOnVictory) {
  FlowScene& f = Launch(2);
  auto& audio =
      static_cast<engine::audio::HeadlessAudioDevice&>(f.GetScene().Locate<engine::audio::AudioDevice>());
  // Sounds played during launch are already counted here, so the later checks measure the result
  // alone.
  const auto playsBefore = audio.Plays().size();
  Play(2);
  EXPECT_EQ(f.SceneState(), SceneStateType::ResultVictory);
  EXPECT_EQ(audio.Plays().size(), playsBefore + 1);
  auto completes = Progressions(f.analytics, ProgressionStatus::Complete);
  ASSERT_EQ(completes.size(), 1u);
  EXPECT_EQ(completes[0].score, 20);  // two stars of a pay-10 stage
  Top();

  // This is stage 3, reached through the victory above. The sound count stays at playsBefore + 1,
  // so the defeat added none.
  Play(0);
  EXPECT_EQ(f.SceneState(), SceneStateType::ResultDefeat);
  EXPECT_EQ(audio.Plays().size(), playsBefore + 1);
  EXPECT_EQ(Progressions(f.analytics, ProgressionStatus::Fail).size(), 1u);
}

// One row of the transition table: the stage to launch, the stars to finish it with and the
// presses of Top that follow. The list of states needs topPresses + 1 entries, since the result
// itself comes first.
struct LeaveCase {
  const char* name;
  int stage;
  int stars;
  int topPresses;
  std::vector<SceneStateType> states;  // after the result and after each press
  int stageAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* out) {
  *out << c.name;
}

class LeavingTheResultTest : public ApplicationFlowTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheResultTest, FollowsTheTransitionTable) {
  const LeaveCase& c = GetParam();
  FlowScene& f = Launch(c.stage);
  Play(c.stars);
  std::vector<SceneStateType> states{f.SceneState()};
  for (int press = 0; press < c.topPresses; ++press) {
    Top();
    states.push_back(f.SceneState());
  }
  // The whole path is compared at once, so a screen that is skipped, repeated or out of order
  // fails the row. The counter is read after the last press, which catches a stage that advances
  // twice on the way through the rewards.
  EXPECT_EQ(states, c.states);
  EXPECT_EQ(f.StageCount(), c.stageAfter);
}

using S = SceneStateType;
// In these tables stage 3 is a VIP stage, stages 4 and 6 end with a skin to win, and stages 4, 7
// and 10 close a day. Stage 4 does both, so its path has three presses: skin box, daily reward,
// title, and the counter goes from 4 to 5 just once. The sole row that keeps its stage is the
// normal defeat; a lost VIP stage moves on from 3 to 4. The lambda at the end turns each name into
// a test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, LeavingTheResultTest,
    testing::Values(LeaveCase{"NormalVictoryAdvances", 2, 1, 1, {S::ResultVictory, S::Title}, 3},
                    LeaveCase{"NormalDefeatReplays", 2, 0, 1, {S::ResultDefeat, S::Title}, 2},
                    LeaveCase{"LostVIPStageIsNotRetried", 3, 0, 1, {S::ResultDefeat, S::Title}, 4},
                    LeaveCase{"SkinAndDayCompleteShowBothRewardsThenAdvanceOnce",
                              4,
                              3,
                              3,
                              {S::ResultVictory, S::RewardSkin, S::DailyReward, S::Title},
                              5},
                    LeaveCase{
                        "SkinRewardWithoutDayEnd", 6, 1, 2, {S::ResultVictory, S::RewardSkin, S::Title}, 7},
                    LeaveCase{"DayEndWithoutSkin", 7, 1, 2, {S::ResultVictory, S::DailyReward, S::Title}, 8},
                    // The gauge fills four stages after the last skin stage, but nothing would be won.
                    LeaveCase{"FullGaugeWithNothingToWinSkipsTheRewardBox",
                              10,
                              1,
                              2,
                              {S::ResultVictory, S::DailyReward, S::Title},
                              11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationFlowTest, FirstAffordableUpgradeOpensTheInteriorScreenAfterAResult) {
  FlowScene& f = Launch(2, /*cheapUpgrade=*/true, /*coins=*/0);
  Play(3);
  // The pay has to be earned before leaving the result: 3 stars at 10 each bring the coins from 0
  // to 30, enough for the cheap upgrade.
  f.managers.mainViewModel->EarnPayCommand()->Execute();
  EXPECT_EQ(f.Coins(), 30);
  Top();
  EXPECT_EQ(f.SceneState(), SceneStateType::UpdateInterior);
  // The counter has already moved when the interior screen opens, so leaving that screen must not
  // move it again.
  EXPECT_EQ(f.StageCount(), 3);
  // Leaving the interior screen goes to the title of the next stage.
  Top();
  EXPECT_EQ(f.SceneState(), SceneStateType::Title);
}

TEST_F(ApplicationFlowTest, SkippingAVIPStageStaysOnTheTitleOfTheNextStage) {
  FlowScene& f = Launch(3);
  ASSERT_TRUE(f.managers.application->IsVIP()->Value());
  const int titlesBefore = f.Current().titles;
  f.managers.mainViewModel->SkipVIPCommand()->Execute();
  EXPECT_EQ(f.SceneState(), SceneStateType::Title);
  EXPECT_EQ(f.StageCount(), 4);
  // The scene state reads Title before and after the skip, so the count of titles is what shows
  // that a new one was opened.
  EXPECT_EQ(f.Current().titles, titlesBefore + 1);
  const auto fails = Progressions(f.analytics, ProgressionStatus::Fail);
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0].progression[0], "Stage_00000003");
  const auto starts = Progressions(f.analytics, ProgressionStatus::Start);
  // Stage 3 was never started and has no start event. The skip itself logs the start of stage 4,
  // although StartCommand has not been executed for it.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].progression[0], "Stage_00000004");
}

TEST_F(ApplicationFlowTest, SkinAndInteriorScreensPauseTheMiniGameAndRestoreSceneSettings) {
  FlowScene& f = Launch(2);
  TestMiniGameManager& game = f.Current();
  // These values differ from the defaults checked at the end of the test, so applying them and
  // undoing them can both be seen.
  game.gravityMultiplier = 10;
  game.contactOffset = 0.5f;
  game.useShadow = true;
  game.ambientSource = engine::render::AmbientSource::Sky;
  auto& physics = engine::physics::PhysicsWorld::Of(f.GetScene());
  auto& render = f.GetScene().Locate<engine::render::RenderSystem>();
  // Taken while the default gravity is still in force; both later comparisons are relative to it,
  // ten-fold in the mini-game and unchanged on the interior screen.
  const engine::Vector3 initialGravity = physics.GetGravity();

  // Settings are read when the combined values change: leave and come back to apply them.
  f.managers.mainViewModel->GoToChangeScannerSkinCommand()->Execute();
  EXPECT_EQ(f.SceneState(), SceneStateType::ChangeSkin);
  // Pausing means that the mini-game's own object is switched off; Top switches it on again.
  EXPECT_FALSE(game.GetGameObject().IsActiveSelf());
  Top();
  EXPECT_TRUE(game.GetGameObject().IsActiveSelf());
  EXPECT_FLOAT_EQ(physics.GetGravity().y, initialGravity.y * 10);
  EXPECT_FLOAT_EQ(physics.GetDefaultContactOffset(), 0.5f);
  EXPECT_TRUE(render.Settings().shadows);
  EXPECT_EQ(render.Settings().ambientSource, engine::render::AmbientSource::Sky);

  f.managers.mainViewModel->GoToUpdateInteriorCommand()->Execute();
  EXPECT_EQ(f.SceneState(), SceneStateType::UpdateInterior);
  EXPECT_FALSE(game.GetGameObject().IsActiveSelf());
  // The other screen must bring back the defaults and not keep the mini-game's values: plain
  // gravity, contact offset 0.01, no shadows and flat ambient light.
  EXPECT_FLOAT_EQ(physics.GetGravity().y, initialGravity.y);
  EXPECT_FLOAT_EQ(physics.GetDefaultContactOffset(), 0.01f);
  EXPECT_FALSE(render.Settings().shadows) << "shadows must go off again";
  EXPECT_EQ(render.Settings().ambientSource, engine::render::AmbientSource::Flat);
}

TEST(ApplicationReviewTest, IsRequestedOnLeavingTheVictoryOfStages8And20Only) {
  // Stages 7, 9 and 21 are neighbours of the two that ask, so a condition such as "from stage 8
  // on" would fail here.
  for (const int stage : {7, 8, 9, 20, 21}) {
    SCOPED_TRACE(stage);
    // A new directory and scene for each stage keep the request counts and the stored progress
    // from carrying over to the next round.
    testsupport::TempDir dir;
    StoreBefore(dir.Path(), {{"StageCount", stage}});
    FlowScene f(dir.Path(), FlowScene::Setup{ThreeDayGroup()});
    f.managers.mainViewModel->StartCommand()->Execute();
    f.Current().Finish(1);
    f.managers.mainViewModel->TopCommand()->Execute();
    f.Frames(2);
    const bool due = stage == 8 || stage == 20;
    EXPECT_EQ(f.review.RequestCount(), due ? 1 : 0);
    if (!due) continue;
    // The prompt takes two steps: the request has to succeed before the launch follows, some
    // frames later.
    f.review.FinishRequest(true);
    f.Frames(2);
    EXPECT_EQ(f.review.LaunchCount(), 1);
  }
}

TEST_F(ApplicationFlowTest, AFailedReviewRequestEndsWithoutAPrompt) {
  FlowScene& f = Launch(8);
  Play(1);
  Top();
  f.Frames(2);
  // The request is answered with a failure, so the second step, the launch, must not follow.
  f.review.FinishRequest(false);
  f.Frames(2);
  EXPECT_EQ(f.review.LaunchCount(), 0);
}

TEST_F(ApplicationFlowTest, PayStarsAndVIPFollowOnlyTheCurrentMiniGame) {
  StoreBefore(dir.Path(), {{"StageCount", 2}});
  // Every kind of the first manager but the VIP one; stage 3 is played by the second.
  flow.emplace(dir.Path(), FlowScene::Setup{ThreeDayGroup(),
                                            {{TestMiniGameManager::Kind::Scanning},
                                             {TestMiniGameManager::Kind::ScanningVIP}}});
  FlowScene& f = *flow;
  TestMiniGameManager& first = *f.miniGames[0];
  TestMiniGameManager& second = *f.miniGames[1];
  Play(3);
  EXPECT_EQ(f.managers.application->MiniGamePay()->Value(), 30);
  EXPECT_EQ(f.managers.application->StarCount()->Value(), 3);
  Top();  // stage 3, the VIP stage of the second manager, with 0 stars so far
  // Compares addresses, so it proves that the flow moved to the other manager object and not
  // merely to another kind of stage.
  EXPECT_EQ(&f.Current(), &second);
  EXPECT_EQ(f.managers.application->MiniGamePay()->Value(), 0);
  EXPECT_TRUE(f.managers.application->IsVIP()->Value());
  EXPECT_FALSE(first.GetGameObject().IsActiveSelf());
  EXPECT_TRUE(second.GetGameObject().IsActiveSelf());
  // The old manager's changes no longer reach the flow.
  first.Finish(2);
  // Finishing the inactive manager with two stars leaves the flow's count at 0; a subscription
  // left over from stage 2 would show 2 here.
  EXPECT_EQ(f.managers.application->StarCount()->Value(), 0);
  // One star at pay 10 makes 10, and the VIP stage multiplies it by five.
  Play(1);
  EXPECT_EQ(f.managers.application->MiniGamePay()->Value(), 50);  // one star, five-fold
}

TEST_F(ApplicationFlowTest, EarningAddsPayMultiplesAndTheDailyReward) {
  FlowScene& f = Launch(7, false, 5);
  // Two stars at pay 10 make a pay of 20. The plain earning takes the 5 starting coins to 25, and
  // the rewarded one adds 3 times 20 for 85.
  Play(2);
  auto& vm = *f.managers.mainViewModel;
  vm.EarnPayCommand()->Execute();
  EXPECT_EQ(f.Coins(), 25);
  vm.EarnPayWithRewardedAdCommand()->Execute(3);
  EXPECT_EQ(f.Coins(), 85);
  Top();
  ASSERT_EQ(f.SceneState(), SceneStateType::DailyReward);
  vm.EarnDailyRewardCommand()->Execute();
  // The amount is read from the application and not written here as a number; the check below
  // makes sure that it is not zero, which would let this one pass trivially.
  EXPECT_EQ(f.Coins(), 85 + f.managers.application->DailyRewardAmount()->Value());
  EXPECT_GT(f.managers.application->DailyRewardAmount()->Value(), 0);
}

TEST_F(ApplicationFlowTest, CoinsNearTheTopStopAtTheLargestCountInsteadOfWrapping) {
  constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
  // Starts 10 below the limit, so the pay of 20 would overflow a 32-bit count. The sum must stop
  // at the largest value, and the ad pay of 80 and the daily reward must then leave it there.
  FlowScene& f = Launch(7, false, Largest - 10);
  Play(2);
  auto& vm = *f.managers.mainViewModel;
  vm.EarnPayCommand()->Execute();
  EXPECT_EQ(f.Coins(), Largest);
  vm.EarnPayWithRewardedAdCommand()->Execute(4);
  EXPECT_EQ(f.Coins(), Largest);
  Top();
  ASSERT_EQ(f.SceneState(), SceneStateType::DailyReward);
  vm.EarnDailyRewardCommand()->Execute();
  EXPECT_EQ(f.Coins(), Largest);
  // Reads the file as well, so the cap is proven for the stored count and not just for the one in
  // memory.
  EXPECT_EQ(engine::store::KeyValueStore::Open(dir.Path() / "player.db")->GetInt("CoinCount", 0), Largest);
}

TEST_F(ApplicationFlowTest, BeyondTheTableEachDayOffersItsDailyRewardOnceAtItsLastCustomer) {
  // Twelve stages: day 5 is stages 13 and 14 and the replayed VIP stage 15; day 6 is 16 to 19.
  FlowScene& f = Launch(13);
  std::vector<std::int32_t> dailyRewardsAt;
  std::vector<std::int32_t> days;
  for (std::int32_t stage = 13; stage <= 19; ++stage) {
    // Guards the loop: each round has to advance by exactly one stage, or the days and rewards
    // below would be recorded for the wrong stages.
    ASSERT_EQ(f.StageCount(), stage);
    days.push_back(f.managers.application->DayCount()->Value());
    Play(3);
    Top();
    // The skin box comes before the daily reward, the same order as in the transition table, so it
    // has to be left first.
    if (f.SceneState() == SceneStateType::RewardSkin) Top();  // a tips box
    if (f.SceneState() == SceneStateType::DailyReward) {
      dailyRewardsAt.push_back(stage);
      Top();
    }
    ASSERT_EQ(f.SceneState(), SceneStateType::Title) << "stage " << stage;
  }
  EXPECT_EQ(days, (std::vector<std::int32_t>{5, 5, 5, 6, 6, 6, 6}));
  // Day 5 gives its reward at stage 14. Stage 15 still counts as day 5 but must not offer it a
  // second time; day 6 gives its own at stage 19.
  EXPECT_EQ(dailyRewardsAt, (std::vector<std::int32_t>{14, 19}));
}

TEST_F(ApplicationFlowTest, AudioSwitchSetsTheMasterVolume) {
  FlowScene& f = Launch(2);
  auto& audio = f.GetScene().Locate<engine::audio::AudioDevice>();
  // Changing the value alone is enough: no frame is stepped before the device is asked for its
  // volume.
  f.managers.mainViewModel->IsAudioOn()->SetValue(false);
  EXPECT_EQ(audio.MasterVolume(), 0);
  f.managers.mainViewModel->IsAudioOn()->SetValue(true);
  EXPECT_EQ(audio.MasterVolume(), 1);
}

TEST(ApplicationFlowStorageTest, AWholeDayEndIsStoredAndLoggedForTheNextLaunch) {
  testsupport::TempDir dir;
  StoreBefore(dir.Path(), {{"StageCount", 4}, {"CoinCount", 100}});
  // Declared outside the inner scope because the amount is needed after the scene that supplies it
  // has been destroyed.
  int dailyReward = 0;
  {
    FlowScene::Setup setup{ThreeDayGroup()};
    // Uses the real analytics, which write to analytics.jsonl in the directory, instead of the
    // fake that the other tests read from memory.
    setup.fakeAnalytics = false;
    FlowScene f(dir.Path(), setup);
    auto& vm = *f.managers.mainViewModel;
    vm.StartCommand()->Execute();
    f.Current().Finish(3);
    vm.EarnPayCommand()->Execute();
    vm.TopCommand()->Execute();  // to the skin reward
    vm.AddAcquiredSkinNameCommand()->Execute();
    vm.SetCurrentSkinCommand()->Execute();
    vm.TopCommand()->Execute();  // to the daily reward
    dailyReward = f.managers.application->DailyRewardAmount()->Value();
    vm.EarnDailyRewardCommand()->Execute();
    vm.TopCommand()->Execute();  // to the title of stage 5
    EXPECT_EQ(f.SceneState(), SceneStateType::Title);
  }
  // Opened after the scene has gone, as a next launch would find it. The coins are the 100 at the
  // start, 30 for three stars, and the daily reward.
  auto store = engine::store::KeyValueStore::Open(dir.Path() / "player.db");
  EXPECT_EQ(store->GetInt("StageCount", 0), 5);
  EXPECT_EQ(store->GetInt("CoinCount", 0), 100 + 30 + dailyReward);
  EXPECT_EQ(store->GetString("ScannerSkinName", ""), "ScannerBlue");
  // Names are joined by commas in order of acquisition; ScannerNormal is there although the test
  // never acquired it.
  EXPECT_EQ(store->GetString("AcquiredScannerSkinNames", ""), "ScannerNormal,ScannerBlue");

  std::ifstream outbox(dir.Path() / "analytics.jsonl");
  std::vector<std::string> progressions;
  // The outbox holds one JSON object per line, so each line is parsed by itself. Events whose
  // first name ends in "NotReady" are left out of the comparison.
  for (std::string line; std::getline(outbox, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event["type"] == "progression" && !event["progression"][0].get<std::string>().ends_with("NotReady")) {
      progressions.push_back(event["status"].get<std::string>() + " " +
                             event["progression"][0].get<std::string>());
    }
  }
  // The order matters: the mini-game's start and completion lie inside those of the stage.
  EXPECT_EQ(progressions, (std::vector<std::string>{"start Stage_00000004", "start Scanning",
                                                    "complete Scanning", "complete Stage_00000004"}));
}

TEST_F(ApplicationFlowTest, AContinueRequestRunsTheRewardedAdAndResumesOnlyWhenItCompletes) {
  using engine::services::AdEventKind;
  using engine::services::AdFormat;
  FlowScene& f = Launch(2);
  f.ads.FinishInitialize();
  const std::string rewarded(Brindle::Managers::AdManager::RewardedAdUnitId);
  f.managers.mainViewModel->StartCommand()->Execute();
  TestMiniGameManager& game = f.Current();

  // The ad has to be ready before the mini-game asks, and the same is set up again for the second
  // request.
  f.ads.SetReady(AdFormat::Rewarded, rewarded, true);
  game.AskToContinue();
  EXPECT_EQ(f.SceneState(), SceneStateType::InGame);
  f.ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, rewarded);
  f.ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, rewarded);  // closed early
  // Hidden arrived without RewardReceived, so closing the ad early must not resume the game.
  EXPECT_EQ(game.continues, 0);

  f.ads.SetReady(AdFormat::Rewarded, rewarded, true);
  game.AskToContinue();
  f.ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, rewarded);
  f.ads.Deliver(AdFormat::Rewarded, AdEventKind::RewardReceived, rewarded);
  f.ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, rewarded);
  // This time the reward came before Hidden. The count is exactly 1, so the first request has not
  // resumed the game late either.
  EXPECT_EQ(game.continues, 1);
  EXPECT_EQ(f.SceneState(), SceneStateType::InGame);

  // Collects the statuses as numbers in order of logging, which shows that each request is closed
  // by its own outcome before the next begins.
  std::vector<std::string> continues;
  for (const auto& event : f.analytics.Events()) {
    const auto* progression = std::get_if<ProgressionEvent>(&event);
    if (progression && progression->progression.size() == 1 &&
        progression->progression[0].starts_with("Continue")) {
      continues.push_back(std::to_string(static_cast<int>(progression->status)));
    }
  }
  // start, cancel (a failure), start, complete
  EXPECT_EQ(continues, (std::vector<std::string>{"0", "2", "0", "1"}));

  // The rewarded place is "Continue" and the first word of the manager's object name.
  int placed = 0;
  for (const auto& event : f.analytics.Events()) {
    const auto* progression = std::get_if<ProgressionEvent>(&event);
    if (progression && progression->status == ProgressionStatus::Start &&
        progression->progression == std::vector<std::string>{"RewardedAd", "ContinueTest0"}) {
      ++placed;
    }
  }
  // Both requests log a start, including the one whose ad was closed early.
  EXPECT_EQ(placed, 2);
}

TEST_F(ApplicationFlowTest, TheCounterMovesBeforeTheInterstitialIsAskedFor) {
  using engine::services::AdFormat;
  using Call = engine::services::FakeAdMediation::CallKind;
  FlowScene& f = Launch(1);
  f.ads.FinishInitialize();
  f.ads.SetReady(AdFormat::Interstitial, std::string(Brindle::Managers::AdManager::InterstitialAdUnitId),
                 true);
  // With the ad ready and the interval over, the stage number is the one thing left to hold the
  // interstitial back in the next check.
  f.Frames(11 * 60);  // past the first interval
  f.Current().Finish(1);
  EXPECT_EQ(f.ads.CountOf(Call::Show, AdFormat::Interstitial), 0) << "never during the first stage";
  // Leaving the victory of stage 1 asks for "ResultToHome" with the counter at 2, still in ResultVictory.
  Top();
  // If the counter moved after the request, the request would still see stage 1 and no ad would be
  // shown.
  EXPECT_EQ(f.ads.CountOf(Call::Show, AdFormat::Interstitial), 1);
}

}  // namespace
}  // namespace flow
