/*
 * Tests when the advertising manager shows, refuses, loads and retries ads, and what it logs.
 * Requests go through the manager's static functions, while the test plays the ad service by
 * delivering load results and events to a fake. Time is game time, advanced by running frames, so
 * pacing and retry delays are exact to about a frame. The results are read from the calls the fake
 * recorded, the analytics log, the time scale and two callback counters. Order matters throughout:
 * a unit must be loaded before it can show, and Displayed comes before Hidden.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AdScene.h"
#include "engine/services/FakeAdMediation.h"
#include "game/Managers/AdManager.h"

using adtest::AdScene;
using Brindle::Enums::SceneStateType;
using Brindle::Managers::AdManager;
using engine::services::AdErrorCode;
using engine::services::AdEventKind;
using engine::services::AdFormat;
using engine::services::BannerPosition;
using engine::services::FakeAdMediation;
using Call = engine::services::FakeAdMediation::Call;
using CallKind = engine::services::FakeAdMediation::CallKind;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The fake takes units as strings, so the manager's constants are converted once here.
const std::string Interstitial(AdManager::InterstitialAdUnitId);
const std::string Rewarded(AdManager::RewardedAdUnitId);
const std::string Banner(AdManager::BannerAdUnitId);

// A started advertising manager over a fake service that has finished initialising; both units
// are loaded, stage 3 is being played and the interstitial interval (10 s) has passed.
class AdManagerTest : public ::testing::Test {
 protected:
  AdManagerTest() {
    // This frame starts the manager, and finishing the initialisation makes it ask for both loads,
    // so the load results can be given only after that. Clearing the log at the end leaves each
    // test with just its own entries.
    world.Frame();
    ads.FinishInitialize();
    ads.FinishLoad(AdFormat::Interstitial, Interstitial, true);
    ads.FinishLoad(AdFormat::Rewarded, Rewarded, true);
    world.RunGameSeconds(10.5f);
    world.analytics.Clear();
  }

  // Both counts run from the start of the fixture. Start-up already asks for one load of each
  // format, so a count of 2 in a test means one reload.
  int Shows(AdFormat format) const { return ads.CountOf(CallKind::Show, format); }
  int Loads(AdFormat format) const { return ads.CountOf(CallKind::Load, format); }

  // Shows an interstitial at a place and closes it at once; the unit is loaded again afterwards.
  void ShowAndCloseInterstitial(const char* place) {
    AdManager::StartInterstitial(place);
    // The count is a total, so this helper fits only the first interstitial of a test. A failed
    // assertion leaves the helper but not the test that called it.
    ASSERT_EQ(Shows(AdFormat::Interstitial), 1);
    ads.Deliver(AdFormat::Interstitial, AdEventKind::Displayed, Interstitial);
    ads.Deliver(AdFormat::Interstitial, AdEventKind::Hidden, Interstitial);
    ads.FinishLoad(AdFormat::Interstitial, Interstitial, true);
  }

  FakeAdMediation ads;
  // The world is given the fake by reference, so ads must be declared first and destroyed last.
  AdScene world{ads};
  int completed = 0;
  int cancelled = 0;
};

TEST_F(AdManagerTest, StartsTheServiceThenLoadsBothUnitsAndShowsATransparentBottomBanner) {
  // The whole list is compared in order: key and sound setting come before the initialisation, and
  // loads and banner after it. An extra or moved call fails the test.
  EXPECT_THAT(ads.Calls(), ElementsAre(Call{CallKind::SetSdkKey, {}, AdManager::SdkKey()},
                                       Call{CallKind::SetMuted, {}, {}}, Call{CallKind::Initialize, {}, {}},
                                       Call{CallKind::Load, AdFormat::Interstitial, Interstitial},
                                       Call{CallKind::Load, AdFormat::Rewarded, Rewarded},
                                       Call{CallKind::CreateBanner, AdFormat::Banner, Banner},
                                       Call{CallKind::SetBannerBackgroundColor, AdFormat::Banner, Banner},
                                       Call{CallKind::ShowBanner, AdFormat::Banner, Banner}));
  // The recorded calls for sound and banner colour do not carry their values, so those are read
  // from the fake itself. Alpha 0 is what makes the banner transparent.
  EXPECT_FALSE(ads.IsMuted());
  EXPECT_EQ(ads.GetBannerPosition(), BannerPosition::BottomCenter);
  EXPECT_EQ(ads.GetBannerBackground().a, 0);
}

TEST_F(AdManagerTest, AnInterstitialPausesTheGameAndItsSoundUntilItCloses) {
  AdManager::StartInterstitial("ResultToHome");
  EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
  ads.Deliver(AdFormat::Interstitial, AdEventKind::Displayed, Interstitial);
  EXPECT_EQ(world.scene.GetTime().timeScale(), 0);
  EXPECT_TRUE(world.source->IsPaused());
  // The frame runs while the time scale is 0, so it must leave the game clock exactly where it
  // was.
  const float shownAt = world.GameTime();
  world.Frame();
  EXPECT_EQ(world.GameTime(), shownAt);
  ads.Deliver(AdFormat::Interstitial, AdEventKind::Clicked, Interstitial);
  ads.Deliver(AdFormat::Interstitial, AdEventKind::Hidden, Interstitial);
  EXPECT_EQ(world.scene.GetTime().timeScale(), 1);
  EXPECT_FALSE(world.source->IsPaused());
  // One load from start-up and one asked for after the ad closed.
  EXPECT_EQ(Loads(AdFormat::Interstitial), 2);
  EXPECT_THAT(
      world.Logged(),
      ElementsAre(
          R"({"type":"progression","status":"start","progression":["InterstitialAd","ResultToHome"]})",
          R"({"type":"ad","action":"show","adType":"interstitial","network":"HouseAds","placement":")" +
              Interstitial + R"("})",
          R"({"type":"ad","action":"clicked","adType":"interstitial","network":"HouseAds","placement":")" +
              Interstitial + R"("})",
          R"({"type":"progression","status":"complete","progression":["InterstitialAd","ResultToHome"]})"));
}

TEST_F(AdManagerTest, NoInterstitialEverDuringTheFirstStage) {
  // The fixture has an ad loaded and the interval behind it, so the stage is the one thing left to
  // refuse these. The empty log shows that such a refusal is not reported as an ad that was not
  // ready.
  world.prefs->StageCount()->SetValue(1);
  for (const char* place : {"InGameToResult", "ResultToHome", "VIPNoThanks", "DailyRewardToHome"}) {
    AdManager::StartInterstitial(place);
  }
  EXPECT_EQ(Shows(AdFormat::Interstitial), 0);
  EXPECT_THAT(world.Logged(), IsEmpty());
}

TEST_F(AdManagerTest, TheSecondStageReadsTheSceneStateOfTheFlow) {
  world.prefs->StageCount()->SetValue(2);
  ASSERT_EQ(world.flow->SceneState()->Value(), SceneStateType::Title);
  AdManager::StartInterstitial("DailyRewardToHome");
  EXPECT_EQ(Shows(AdFormat::Interstitial), 0);
  // Just the stage changes between the two requests, so the first refusal came from the
  // second-stage rule. The second succeeds at once, which also shows that a refused request does
  // not restart the interval.
  world.prefs->StageCount()->SetValue(3);
  AdManager::StartInterstitial("DailyRewardToHome");
  EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
}

TEST(AdPacingTest, DuringTheSecondStageOnlyPlayAndResultsMayShowAnInterstitial) {
  const std::vector<std::pair<SceneStateType, bool>> cases = {
      {SceneStateType::Title, false},         {SceneStateType::InGame, true},
      {SceneStateType::ResultDefeat, true},   {SceneStateType::ResultVictory, true},
      {SceneStateType::RewardSkin, false},    {SceneStateType::RewardItem, false},
      {SceneStateType::DailyReward, false},   {SceneStateType::ChangeSkin, false},
      {SceneStateType::UpdateInterior, false}};
  for (const auto& [state, allowed] : cases) {
    EXPECT_EQ(AdManager::InterstitialAllowedInSecondStage(state), allowed) << static_cast<int>(state);
  }
  // Values outside the table throw; they are not quietly treated as refused.
  EXPECT_THROW(AdManager::InterstitialAllowedInSecondStage(static_cast<SceneStateType>(9)),
               std::out_of_range);
  EXPECT_THROW(AdManager::InterstitialAllowedInSecondStage(static_cast<SceneStateType>(-1)),
               std::out_of_range);
}

TEST_F(AdManagerTest, TwoRequestsFiveSecondsApartShowOnlyOne) {
  // The helper loads the unit again, so the interval alone can refuse the next request.
  ShowAndCloseInterstitial("InGameToResult");
  world.RunGameSeconds(5);
  AdManager::StartInterstitial("ResultToHome");
  EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
  // About 10.1 s have now passed since the ad but only 5.1 s since the refused request. The show
  // proves that the interval counts from the ad.
  world.RunGameSeconds(5.1f);
  AdManager::StartInterstitial("ResultToHome");
  EXPECT_EQ(Shows(AdFormat::Interstitial), 2);
}

TEST_F(AdManagerTest, ARewardedAdRestartsTheInterstitialInterval) {
  AdManager::StartRewardedAd("StartVIP", [this] { ++completed; });
  // The interval had already passed in the fixture, so the refusal after 9 s comes from this ad,
  // even though it closed without a reward. At 10.1 s the interstitial is allowed again.
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, Rewarded);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded);
  world.RunGameSeconds(9);
  AdManager::StartInterstitial("InGameToResult");
  EXPECT_EQ(Shows(AdFormat::Interstitial), 0);
  world.RunGameSeconds(1.1f);
  AdManager::StartInterstitial("InGameToResult");
  EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
}

TEST_F(AdManagerTest, ARewardBeforeTheCloseRunsOnlyTheCompletion) {
  AdManager::StartRewardedAd(
      "Claim3X", [this] { ++completed; }, [this] { ++cancelled; });
  EXPECT_EQ(Shows(AdFormat::Rewarded), 1);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, Rewarded);
  EXPECT_EQ(world.scene.GetTime().timeScale(), 0);
  EXPECT_TRUE(world.source->IsPaused());
  ads.Deliver(AdFormat::Rewarded, AdEventKind::RewardReceived, Rewarded);
  // The completion runs on the reward itself, while the ad is still open. The close that follows
  // must neither run it again nor run the cancellation.
  EXPECT_EQ(completed, 1);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(world.scene.GetTime().timeScale(), 1);
  EXPECT_FALSE(world.source->IsPaused());
  EXPECT_EQ(Loads(AdFormat::Rewarded), 2);
  // The completed progression is logged ahead of the ad's own reward entry, and the close adds
  // nothing after them.
  EXPECT_THAT(
      world.Logged(),
      ElementsAre(
          R"({"type":"progression","status":"start","progression":["RewardedAd","Claim3X"]})",
          R"({"type":"ad","action":"show","adType":"rewarded_video","network":"HouseAds","placement":")" +
              Rewarded + R"("})",
          R"({"type":"progression","status":"complete","progression":["RewardedAd","Claim3X"]})",
          R"({"type":"ad","action":"reward_received","adType":"rewarded_video","network":"HouseAds","placement":")" +
              Rewarded + R"("})"));
}

TEST_F(AdManagerTest, ACloseBeforeTheRewardRunsOnlyTheCancellation) {
  AdManager::StartRewardedAd(
      "DailyReward", [this] { ++completed; }, [this] { ++cancelled; });
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, Rewarded);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded);
  // A late reward for the closed advertisement finds no callback.
  ads.Deliver(AdFormat::Rewarded, AdEventKind::RewardReceived, Rewarded);
  // The close alone decided the outcome: the reward that came after it neither completes nor
  // undoes the cancellation.
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(AdManagerTest, ACloseWithoutACancellationCallbackIsFine) {
  // The cancellation is left out, so the close has nothing to call but must still set the time
  // scale back to 1.
  AdManager::StartRewardedAd("Decor", [this] { ++completed; });
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, Rewarded);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(world.scene.GetTime().timeScale(), 1);
}

TEST_F(AdManagerTest, NotReadyRequestsAreLoggedDroppedAndReloadAtMostEveryFifteenSeconds) {
  // The fixture loaded both units; marking them not ready sends the requests down the path that
  // logs and may reload.
  ads.SetReady(AdFormat::Interstitial, Interstitial, false);
  ads.SetReady(AdFormat::Rewarded, Rewarded, false);
  AdManager::StartInterstitial("ResultToHome");
  AdManager::StartRewardedAd(
      "Goods", [this] { ++completed; }, [this] { ++cancelled; });
  EXPECT_THAT(world.Logged(),
              ElementsAre(R"({"type":"progression","status":"fail","progression":["InterstitialNotReady"]})",
                          R"({"type":"progression","status":"fail","progression":["RewardedAdNotReady"]})"));
  // The loads of the start-up were asked for less than 15 s ago.
  EXPECT_EQ(Loads(AdFormat::Interstitial), 1);
  EXPECT_EQ(Loads(AdFormat::Rewarded), 1);

  // Start-up asked for its loads about 10.5 s before the first requests, too recent for a reload.
  // Five more seconds make about 15.5 s, so the next requests load again. Those repeated straight
  // after find a load just asked for and add none. No callback runs for a dropped request.
  world.RunGameSeconds(5);
  AdManager::StartInterstitial("ResultToHome");
  AdManager::StartRewardedAd("Goods", [this] { ++completed; });
  EXPECT_EQ(Loads(AdFormat::Interstitial), 2);
  EXPECT_EQ(Loads(AdFormat::Rewarded), 2);
  AdManager::StartInterstitial("ResultToHome");
  AdManager::StartRewardedAd("Goods", [this] { ++completed; });
  EXPECT_EQ(Loads(AdFormat::Interstitial), 2);
  EXPECT_EQ(Loads(AdFormat::Rewarded), 2);
  EXPECT_EQ(Shows(AdFormat::Interstitial) + Shows(AdFormat::Rewarded), 0);
  EXPECT_EQ(completed + cancelled, 0);
}

// Game seconds from a failed load until the manager asks again, measured frame by frame.
float WaitAfterFailure(FakeAdMediation& ads, AdScene& world, AdFormat format, const std::string& unit) {
  // The failure is reported first and the clock read after it, so the result is the delay alone. A
  // retry can happen only within a frame, so the measured wait may be slightly longer than the
  // delay set. The frame limit ends the loop if the manager never asks again.
  const int loadsBefore = ads.CountOf(CallKind::Load, format);
  ads.FinishLoad(format, unit, false);
  const float failedAt = world.GameTime();
  for (int frame = 0; frame < 2000 && ads.CountOf(CallKind::Load, format) == loadsBefore; ++frame)
    world.Frame();
  return world.GameTime() - failedAt;
}

TEST_F(AdManagerTest, FailedLoadsBackOffDoublingUpToSixtyFourSeconds) {
  // Each format keeps its own count: the interstitial has failed nine times before the rewarded ad
  // starts, and that one still begins at 2 s.
  for (const auto& [format, unit] :
       {std::pair{AdFormat::Interstitial, Interstitial}, std::pair{AdFormat::Rewarded, Rewarded}}) {
    std::vector<float> waits;
    for (int attempt = 0; attempt < 8; ++attempt) waits.push_back(WaitAfterFailure(ads, world, format, unit));
    // The wait is 2 to the power of the failures in a row, with the power held at 6: the third
    // failure gives 8 s, the sixth 64 s, and the seventh and eighth stay there.
    const std::vector<float> expected = {2, 4, 8, 16, 32, 64, 64, 64};
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(waits[i], expected[i], AdScene::FrameTime * 1.5f) << "failure " << i + 1;
    }
    // A load that succeeds starts the count again.
    ads.FinishLoad(format, unit, true);
    // After eight failures another one would wait 64 s, so 2 s shows that the success cleared the
    // count.
    EXPECT_NEAR(WaitAfterFailure(ads, world, format, unit), 2, AdScene::FrameTime * 1.5f);
  }
}

TEST_F(AdManagerTest, RetriesWaitOnGameTimeWhichStandsStillWhileAnAdIsShown) {
  AdManager::StartInterstitial("InGameToResult");
  ads.Deliver(AdFormat::Interstitial, AdEventKind::Displayed, Interstitial);
  // The rewarded load fails while the interstitial is on screen, so its 2 s wait begins with the
  // game clock stopped. The 100 frames add no game time and bring no retry. Once the ad closes,
  // 2.1 s of play bring exactly one.
  ads.FinishLoad(AdFormat::Rewarded, Rewarded, false);
  const int loads = Loads(AdFormat::Rewarded);
  for (int frame = 0; frame < 100; ++frame) world.Frame();
  EXPECT_EQ(Loads(AdFormat::Rewarded), loads);
  ads.Deliver(AdFormat::Interstitial, AdEventKind::Hidden, Interstitial);
  world.RunGameSeconds(2.1f);
  EXPECT_EQ(Loads(AdFormat::Rewarded), loads + 1);
}

TEST_F(AdManagerTest, ADisplayFailureLogsReloadsAndKeepsTheCallbacks) {
  AdManager::StartRewardedAd(
      "Continue Scanning", [this] { ++completed; }, [this] { ++cancelled; });
  ads.Deliver(AdFormat::Rewarded, AdEventKind::DisplayFailed, Rewarded, AdErrorCode::DisplayFailed);
  // The reload comes at once, although start-up loaded the unit less than 15 s ago, so the limit
  // on requests that were not ready does not apply here.
  EXPECT_EQ(Loads(AdFormat::Rewarded), 2);
  EXPECT_EQ(completed + cancelled, 0);
  // Displayed never arrived, so the game was not paused.
  EXPECT_EQ(world.scene.GetTime().timeScale(), 1);
  AdManager::StartInterstitial("ResultToHome");
  ads.Deliver(AdFormat::Interstitial, AdEventKind::DisplayFailed, Interstitial, AdErrorCode::DisplayFailed);
  EXPECT_EQ(Loads(AdFormat::Interstitial), 2);
  // The log holds no start or show entry for either request, which means those are written when
  // the ad is displayed and not when it is asked for.
  EXPECT_THAT(
      world.Logged(),
      ElementsAre(
          R"({"type":"ad","action":"failed_show","adType":"rewarded_video","network":"HouseAds","placement":")" +
              Rewarded + R"("})",
          R"({"type":"ad","action":"failed_show","adType":"interstitial","network":"HouseAds","placement":")" +
              Interstitial + R"("})"));
  // The stored callbacks are those of the failed request until a new one replaces them.
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(AdManagerTest, BannerAndAdClicksAreLogged) {
  // No ad has been shown in this test, so the click events alone produce the entries.
  ads.Deliver(AdFormat::Banner, AdEventKind::Clicked, Banner);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Clicked, Rewarded);
  EXPECT_THAT(
      world.Logged(),
      ElementsAre(
          R"({"type":"ad","action":"clicked","adType":"banner","network":"HouseAds","placement":")" + Banner +
              R"("})",
          R"({"type":"ad","action":"clicked","adType":"rewarded_video","network":"HouseAds","placement":")" +
              Rewarded + R"("})"));
}

TEST_F(AdManagerTest, OnceTheManagerIsGoneRequestsAndEventsDoNothing) {
  AdManager::StartRewardedAd(
      "Scanner", [this] { ++completed; }, [this] { ++cancelled; });
  // The request is still open when the manager goes. The frame lets the destruction take effect
  // before the events arrive.
  world.scene.Destroy(world.adManager->GetGameObject());
  world.Frame();
  const std::size_t calls = ads.Calls().size();
  ads.Deliver(AdFormat::Rewarded, AdEventKind::RewardReceived, Rewarded);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded);
  AdManager::StartInterstitial("ResultToHome");
  AdManager::StartRewardedAd("Cart", [this] { ++completed; });
  AdManager::LoadInterstitial();
  // The number of calls is unchanged, so none of the static functions reached the service,
  // LoadInterstitial included.
  EXPECT_EQ(ads.Calls().size(), calls);
  EXPECT_EQ(completed + cancelled, 0);
  EXPECT_THAT(world.Logged(), Not(Contains(HasSubstr("reward_received"))));
}

TEST(AdManagerRestartTest, ANewManagerStartsWithFreshPacingAndRetryState) {
  {
    FakeAdMediation ads;
    AdScene world(ads);
    world.Frame();
    ads.FinishInitialize();
    // Four failures in a row would make the next wait 32 s if the count outlived its manager. The
    // block ends that scene before the second one is made, and the second manager must wait 2 s
    // after its first failure.
    for (int i = 0; i < 4; ++i) ads.FinishLoad(AdFormat::Interstitial, Interstitial, false);
  }
  FakeAdMediation ads;
  AdScene world(ads);
  world.Frame();
  ads.FinishInitialize();
  EXPECT_NEAR(WaitAfterFailure(ads, world, AdFormat::Interstitial, Interstitial), 2,
              AdScene::FrameTime * 1.5f);
}

}  // namespace
