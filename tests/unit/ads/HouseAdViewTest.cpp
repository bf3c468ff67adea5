/*
 * Tests the advertisement card, the banner and the review prompt, first driven straight from the
 * desktop services and then through the ad manager. Both fixtures advance the house ads from a
 * hook in the input phase of each frame, so countdowns move only when a test runs frames. The
 * first fixture collects the kinds of events the service reports, while the second counts the
 * manager's callbacks and reads its analytics log. Two small subclasses rerun the manager fixture
 * with other ad settings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdScene.h"
#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/services/DesktopReview.h"
#include "engine/services/HouseAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSystem.h"
#include "game/Managers/AdManager.h"
#include "game/Scene/HouseAdScreenBuilder.h"

using Brindle::Managers::AdManager;
using Brindle::Scene::HouseAdScreenBuilder;
using engine::services::AdEventKind;
using engine::services::AdFormat;
using engine::services::AdSettings;
using engine::services::AdUnitEvent;
using engine::services::BannerPosition;
using engine::services::HouseAdMediation;
using ::testing::ElementsAre;

namespace {

constexpr float FrameTime = 1.0f / 60;
const std::string Interstitial(AdManager::InterstitialAdUnitId);
const std::string Rewarded(AdManager::RewardedAdUnitId);
const std::string Banner(AdManager::BannerAdUnitId);

// The house-ad and review screens over the desktop services, driven once a frame as the
// application drives them, on a 540x960 screen.
class PlatformScreensTest : public ::testing::Test {
 protected:
  explicit PlatformScreensTest(AdSettings settings = {}) : ads(settings, rng) {
    scene.Provide(input);
    // The same object is provided under two types, because the scene is given each service under
    // the type it is to be asked for: the general interface and the concrete house ads.
    scene.Provide<engine::services::AdMediation>(ads);
    scene.Provide<HouseAdMediation>(ads);
    scene.Provide<engine::services::DesktopReview>(review);
    scene.AddFrameHook(engine::FramePhase::Input, [this](float deltaTime) { ads.Advance(deltaTime); });
    // All three formats feed one list, so a test sees the order of events across formats, and an
    // unexpected event of any of them fails an exact match.
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
      ads.Subscribe(format, [this](const AdUnitEvent& event) { events.push_back(event.kind); });
    }
    HouseAdScreenBuilder::Build(scene);
  }
  // ui and input are declared after scene and so are destroyed before it. Clearing the scene here
  // takes its objects down while both still exist.
  ~PlatformScreensTest() override { scene.DestroyAllNow(); }

  void Frame() {
    // Input injected before this call is seen by the scene's frame, because BeginFrame comes after
    // it and prepares the next one.
    scene.Frame(FrameTime);
    input.BeginFrame();
  }
  void RunSeconds(float seconds) {
    // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 1.2 seconds is 72 frames and 0.8 is 48.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }
  bool IsShown(const char* name) { return engine::ui::FindUiObject(scene, name) != nullptr; }
  std::string Countdown() {
    // The card must be up, since the lookup is used without a null check.
    return engine::ui::FindUiObject(scene, "AdCountdown")->GetComponent<engine::ui::Text>()->GetText();
  }
  // Clicks the named button the way a player could, then runs a frame; false when it cannot be pressed.
  bool Press(const char* name) {
    // No frame runs when the button is not found, so a refused press leaves the countdown where it
    // was.
    engine::ui::Button* button = engine::ui::FindButton(scene, name);
    if (!button) return false;
    engine::ui::Click(*button);
    Frame();
    return true;
  }
  engine::Vector2 CentreOf(const char* name) {
    return engine::ui::FindUiObject(scene, name)
        ->GetComponent<engine::ui::RectTransform>()
        ->GetScreenRect()
        .Center();
  }
  // A real tap at a screen point: press one frame, release the next.
  void Tap(engine::Vector2 point) {
    // Unlike Press, this goes through the injected pointer, so whatever lies at the point decides
    // what is hit.
    input.InjectPress(point);
    Frame();
    input.InjectRelease();
    Frame();
  }
  // Gives the load 60 frames to finish before showing. The events so far are dropped, so that a
  // test lists only what happens once the advertisement is up.
  void LoadAndShow(AdFormat format, const std::string& unit) {
    ads.Load(format, unit);
    RunSeconds(1);
    ads.Show(format, unit);
    Frame();
    events.clear();
  }

  // ads is constructed with rng, so rng has to be declared before it; the scene comes after both
  // and is destroyed first.
  engine::Rng rng{3};
  HouseAdMediation ads;
  engine::services::DesktopReview review;
  engine::Scene scene;
  engine::input::Input input;
  engine::ui::UiSystem ui{scene};
  std::vector<AdEventKind> events;
};

TEST_F(PlatformScreensTest, NothingShowsWithoutAnAdvertisement) {
  Frame();
  EXPECT_FALSE(IsShown("AdCard"));
  EXPECT_FALSE(IsShown("AdBanner"));
  EXPECT_FALSE(IsShown("ReviewPromptCard"));
}

TEST_F(PlatformScreensTest, AnInterstitialCardCountsDownThenOffersItsCloseButton) {
  LoadAndShow(AdFormat::Interstitial, Interstitial);
  EXPECT_TRUE(IsShown("AdCard"));
  EXPECT_EQ(Countdown(), "Close in 2");
  // The button cannot be pressed while the countdown runs.
  EXPECT_FALSE(Press("AdCloseButton"));
  RunSeconds(1.2f);
  EXPECT_EQ(Countdown(), "Close in 1");
  Tap(CentreOf("AdCallToAction"));
  // By now 1 + 72 + 2 + 48 = 123 frames have passed since the show, about 2.05 seconds, which is
  // just beyond the two-second wait.
  RunSeconds(0.8f);
  EXPECT_TRUE(Press("AdCloseButton"));
  Frame();
  EXPECT_FALSE(IsShown("AdCard"));
  EXPECT_THAT(events, ElementsAre(AdEventKind::Clicked, AdEventKind::Hidden));
}

// Only a press that starts on the advertisement's own button, once the card is up, is a click: not a
// tap elsewhere on the picture, and not a drag that was under way when the card appeared.
TEST_F(PlatformScreensTest, OnlyAPressStartedOnTheCallToActionClicksTheAdvertisement) {
  // LoadAndShow is not used here, because the press has to begin between the load and the show.
  ads.Load(AdFormat::Interstitial, Interstitial);
  RunSeconds(1);
  input.InjectPress({270, 100});
  Frame();
  ads.Show(AdFormat::Interstitial, Interstitial);
  Frame();
  events.clear();
  for (int i = 0; i < 10; ++i) {
    // The pointer alternates between the button's centre and a point 10 pixels from it, so the
    // drag keeps moving over the button and is also released there.
    input.InjectMove(CentreOf("AdCallToAction") + engine::Vector2(0, 10.0f * static_cast<float>(i % 2)));
    Frame();
  }
  input.InjectRelease();
  Frame();
  // A second frame gives a click that is reported late the chance to show up before the list is
  // checked.
  Frame();
  EXPECT_THAT(events, ::testing::IsEmpty()) << "a drag from before the card appeared";

  Tap(CentreOf("AdLogo"));
  Tap(CentreOf("AdTagline"));
  Tap(CentreOf("AdCoinStack"));
  Frame();
  EXPECT_THAT(events, ::testing::IsEmpty()) << "taps on the picture";

  Tap(CentreOf("AdCallToAction"));
  Frame();
  EXPECT_THAT(events, ElementsAre(AdEventKind::Clicked));
}

TEST_F(PlatformScreensTest, ARewardedCardCountsDownToItsRewardAndMayCloseAnyTime) {
  LoadAndShow(AdFormat::Rewarded, Rewarded);
  EXPECT_EQ(Countdown(), "Reward in 5");
  RunSeconds(5);
  EXPECT_EQ(Countdown(), "Reward earned!");
  EXPECT_TRUE(Press("AdCloseButton"));
  // The reward is reported before the card is hidden, and closing afterwards does not report it
  // again.
  EXPECT_THAT(events, ElementsAre(AdEventKind::RewardReceived, AdEventKind::Hidden));
}

TEST_F(PlatformScreensTest, ARewardedCardClosedEarlyPaysNothing) {
  LoadAndShow(AdFormat::Rewarded, Rewarded);
  RunSeconds(2);
  EXPECT_TRUE(Press("AdCloseButton"));
  // Two seconds before closing and four after make six, past the five-second reward mark, so a
  // countdown still running behind the closed card would be noticed.
  RunSeconds(4);
  EXPECT_FALSE(IsShown("AdCard"));
  EXPECT_THAT(events, ElementsAre(AdEventKind::Hidden));
}

TEST_F(PlatformScreensTest, TheCardCoversTheWholeScreenAndTakesEveryPress) {
  LoadAndShow(AdFormat::Interstitial, Interstitial);
  const engine::ui::Rect card =
      engine::ui::FindUiObject(scene, "AdCard")->GetComponent<engine::ui::RectTransform>()->GetScreenRect();
  EXPECT_EQ(card.min, engine::Vector2(0, 0));
  EXPECT_EQ(card.max, engine::Vector2(540, 960));
  // The point is near the left edge, away from the middle of the screen, and still has something
  // operable under it.
  EXPECT_NE(ui.OperableAt({30, 200}), nullptr);
}

TEST_F(PlatformScreensTest, TheBannerIsAThinClickableStripAtTheBottom) {
  ads.CreateBanner(Banner, BannerPosition::BottomCenter);
  Frame();
  // Creating the banner is not enough to display it; ShowBanner has to follow.
  EXPECT_FALSE(IsShown("AdBanner"));
  ads.ShowBanner(Banner);
  Frame();
  const engine::ui::Rect strip =
      engine::ui::FindUiObject(scene, "AdBanner")->GetComponent<engine::ui::RectTransform>()->GetScreenRect();
  EXPECT_EQ(strip.min, engine::Vector2(0, 0));
  // 150 reference units are 75 pixels on a half-size screen.
  EXPECT_NEAR(strip.max.x, 540, 0.01f);
  EXPECT_NEAR(strip.max.y, 75, 0.01f);
  EXPECT_TRUE(Press("AdBanner"));
  Frame();
  // events is not cleared in this test, so the match also requires that creating and showing the
  // banner reported nothing.
  EXPECT_THAT(events, ElementsAre(AdEventKind::Clicked));
}

TEST_F(PlatformScreensTest, ADueReviewPromptOpensOnceAndEitherButtonClosesIt) {
  for (const char* button : {"ReviewLaterButton", "ReviewRateButton"}) {
    // The second pass launches the flow again on the same scene, so it also checks that a closed
    // prompt can reopen.
    review.LaunchReviewFlow({1}, {});
    Frame();
    EXPECT_TRUE(IsShown("ReviewPromptCard")) << button;
    // Opening the card uses up the request, which keeps the prompt from opening again on later
    // frames.
    EXPECT_FALSE(review.IsPromptDue());
    EXPECT_TRUE(Press(button));
    EXPECT_FALSE(IsShown("ReviewPromptCard")) << button;
  }
}

// The whole desktop path: the manager asks the house ads, the card shows, the player waits and closes.
class HouseAdsWithManagerTest : public ::testing::Test {
 protected:
  explicit HouseAdsWithManagerTest(AdSettings settings = {}) : ads(settings, rng) {
    world.scene.Provide<HouseAdMediation>(ads);
    world.scene.AddFrameHook(engine::FramePhase::Input, [this](float deltaTime) { ads.Advance(deltaTime); });
    HouseAdScreenBuilder::Build(world.scene);
    // Runs past the 10 that AdScene sets as the interstitial interval, and leaves time for the
    // first loads. Clearing the log afterwards lets each test start from an empty one.
    world.RunGameSeconds(10.5f);
    world.analytics.Clear();
  }
  // Counts frames instead of game time, because RunGameSeconds throws while an advertisement holds
  // the time scale at 0. 5.1 seconds is 102 frames of 0.05.
  void RunRealSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / adtest::AdScene::FrameTime + 0.5f); ++i) world.Frame();
  }
  bool Press(const char* name) {
    engine::ui::Button* button = engine::ui::FindButton(world.scene, name);
    if (!button) return false;
    engine::ui::Click(*button);
    world.Frame();
    return true;
  }

  engine::Rng rng{5};
  // world keeps working with ads through its scene, so ads is declared first and outlives it.
  HouseAdMediation ads;
  adtest::AdScene world{ads};
  engine::ui::UiSystem ui{world.scene};
  int completed = 0;
  int cancelled = 0;
};

TEST_F(HouseAdsWithManagerTest, ARewardedAdWatchedToTheEndPaysAndResumesTheGame) {
  AdManager::StartRewardedAd(
      "StartVIP", [this] { ++completed; }, [this] { ++cancelled; });
  world.Frame();
  EXPECT_EQ(world.scene.GetTime().timeScale(), 0);
  EXPECT_TRUE(world.source->IsPaused());
  // Game time stands still, but the advertisement runs on real time.
  RunRealSeconds(5.1f);
  // The reward is paid while the card is still open; closing it only resumes time and sound.
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(Press("AdCloseButton"));
  world.Frame();
  EXPECT_EQ(world.scene.GetTime().timeScale(), 1);
  EXPECT_FALSE(world.source->IsPaused());
  EXPECT_EQ(cancelled, 0);
  // The next one is loaded about a second later.
  RunRealSeconds(1.1f);
  EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, Rewarded));
}

class InstantHouseAdsWithManagerTest : public HouseAdsWithManagerTest {
 protected:
  InstantHouseAdsWithManagerTest() : HouseAdsWithManagerTest(AdSettings::Parse("instant")) {}
};

TEST_F(InstantHouseAdsWithManagerTest, AdvertisementsCompleteWithinAFrameSoBotsNeverWait) {
  AdManager::StartRewardedAd(
      "Continue Scanning", [this] { ++completed; }, [this] { ++cancelled; });
  world.Frame();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(world.scene.GetTime().timeScale(), 1);
  // Game time has to pass the interval of 10 again before the interstitial. The call would throw
  // if the rewarded advertisement had left time standing still.
  world.RunGameSeconds(10.1f);
  AdManager::StartInterstitial("ResultToHome");
  world.Frame();
  EXPECT_EQ(world.scene.GetTime().timeScale(), 1);
  EXPECT_EQ(cancelled, 0);
  const std::vector<std::string> logged = world.Logged();
  // Seven lines in all: the first four precede the interstitial, and the last three are its start,
  // show and complete, compared below.
  ASSERT_EQ(logged.size(), 7u);
  EXPECT_THAT(
      std::vector(logged.begin() + 4, logged.end()),
      ElementsAre(
          R"({"type":"progression","status":"start","progression":["InterstitialAd","ResultToHome"]})",
          R"({"type":"ad","action":"show","adType":"interstitial","network":"HouseAds","placement":")" +
              Interstitial + R"("})",
          R"({"type":"progression","status":"complete","progression":["InterstitialAd","ResultToHome"]})"));
}

class NoHouseAdsWithManagerTest : public HouseAdsWithManagerTest {
 protected:
  NoHouseAdsWithManagerTest() : HouseAdsWithManagerTest(AdSettings::Parse("none")) {}
};

TEST_F(NoHouseAdsWithManagerTest, WithoutFillEveryRequestIsNotReadyAndRunsNoCallback) {
  AdManager::StartRewardedAd(
      "DailyReward", [this] { ++completed; }, [this] { ++cancelled; });
  AdManager::StartInterstitial("ResultToHome");
  RunRealSeconds(1);
  // Neither counter ever goes down, so a sum of 0 means that neither callback ran.
  EXPECT_EQ(completed + cancelled, 0);
  EXPECT_THAT(
      world.Logged(),
      ElementsAre(R"({"type":"progression","status":"fail","progression":["RewardedAdNotReady"]})",
                  R"({"type":"progression","status":"fail","progression":["InterstitialNotReady"]})"));
}

}  // namespace
