/*
 * Plays house ads against simulated time: tests call Load, Show and Close, push time forward with
 * Advance, and compare the events that come out. Calls queue their events and Advance delivers
 * them, so a test has to advance at least once before it looks at the list. The base fixture
 * records the events of all three formats in one vector, which lets order across formats be
 * checked. Derived fixtures change nothing but the settings, to make ads instant, absent or
 * failing. The random generator belongs to the test and is passed in, so seeded outcomes can be
 * repeated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Rng.h"
#include "engine/services/HouseAdMediation.h"

using engine::Rng;
using engine::services::AdErrorCode;
using engine::services::AdEventKind;
using engine::services::AdFormat;
using engine::services::AdSettings;
using engine::services::AdUnitEvent;
using engine::services::BannerPosition;
using engine::services::HouseAdMediation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Sixty of these steps make one second, the unit RunSeconds counts in.
constexpr double Frame = 1.0 / 60;
const std::string Interstitial = "865c0c0b4ab0e063";
const std::string Rewarded = "4b43b0aee35624cd";
const std::string BannerUnit = "92eb5ffee6ae2fec";

// The code stays 0 for events that carry no error.
AdUnitEvent Event(AdFormat format, AdEventKind kind, const std::string& unit, int code = 0) {
  return AdUnitEvent{format, kind, unit, code};
}

// A house-ad service whose events of every format are recorded in order.
class HouseAdMediationTest : public ::testing::Test {
 protected:
  // The service is given rng, so rng must be declared before ads. The recording listener is added
  // in the constructor body, when events already exists.
  explicit HouseAdMediationTest(AdSettings settings = {}) : ads(settings, rng) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
      ads.Subscribe(format, [this](const AdUnitEvent& event) { events.push_back(event); });
    }
  }

  // Advances frame by frame for roughly this many real seconds.
  void RunSeconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so 0.5 s is 30 frames and 4.9 s is
    // 294 even if the product is a hair under a whole number.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) ads.Advance(Frame);
  }

  // Loads a unit, waits for it and forgets the events so far.
  void LoadReady(AdFormat format, const std::string& unit) {
    // One second is enough for the default load time as well as for a load time of zero. The
    // helper has to return void because ASSERT_TRUE returns from the function it is used in.
    ads.Load(format, unit);
    RunSeconds(1);
    ASSERT_TRUE(ads.IsReady(format, unit));
    events.clear();
  }

  // The generator test below builds a second one from the same seed, so the two numbers must be
  // changed together.
  Rng rng{7};
  HouseAdMediation ads;
  std::vector<AdUnitEvent> events;
};

TEST_F(HouseAdMediationTest, ALoadTakesTheConfiguredRealTimeAndEventsWaitForAdvance) {
  ads.Load(AdFormat::Interstitial, Interstitial);
  EXPECT_THAT(events, IsEmpty());
  // After 59 frames, 59/60 of a second has passed and the load is still open; the next frame
  // completes it.
  for (int i = 0; i < 59; ++i) ads.Advance(Frame);
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, Interstitial));
  EXPECT_THAT(events, IsEmpty());
  ads.Advance(Frame);
  EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial, Interstitial));
  // Readiness belongs to the pair of format and unit, so the same unit under another format is not
  // ready.
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, Interstitial));
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Interstitial, AdEventKind::Loaded, Interstitial)));
}

TEST_F(HouseAdMediationTest, ASecondLoadWhileLoadingOrLoadedChangesNothing) {
  ads.Load(AdFormat::Rewarded, Rewarded);
  // The second request comes halfway through the load and the third once the ad is ready. The two
  // further seconds would bring out a second Loaded event if either had started a new load.
  RunSeconds(0.5);
  ads.Load(AdFormat::Rewarded, Rewarded);
  RunSeconds(0.5);
  ads.Load(AdFormat::Rewarded, Rewarded);
  RunSeconds(2);
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Rewarded, AdEventKind::Loaded, Rewarded)));
}

TEST_F(HouseAdMediationTest, InitialisationFinishesOnTheNextAdvance) {
  int initialized = 0;
  ads.Initialize([&] { ++initialized; });
  EXPECT_EQ(initialized, 0);
  ads.Advance(Frame);
  // The second frame shows that the callback runs once and is then dropped.
  ads.Advance(Frame);
  EXPECT_EQ(initialized, 1);
}

TEST_F(HouseAdMediationTest, AnInterstitialClosesOnlyAfterTwoRealSeconds) {
  LoadReady(AdFormat::Interstitial, Interstitial);
  ads.Show(AdFormat::Interstitial, Interstitial);
  // Show takes the ad out of the ready state immediately, before the Displayed event is delivered.
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, Interstitial));
  ads.Advance(Frame);
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Interstitial, AdEventKind::Displayed, Interstitial)));
  ASSERT_TRUE(ads.Shown());
  EXPECT_EQ(ads.Shown()->format, AdFormat::Interstitial);

  // With the frame already run, 91 frames have passed, about 1.52 s, so some 0.48 s of the two
  // seconds remain. The next 30 frames bring it to 121, just past the limit.
  RunSeconds(1.5);
  EXPECT_GT(ads.SecondsUntilClosable(), 0.4);
  EXPECT_FALSE(ads.Close());
  RunSeconds(0.5);
  EXPECT_EQ(ads.SecondsUntilClosable(), 0);
  EXPECT_TRUE(ads.Close());
  EXPECT_FALSE(ads.Shown());
  // Close takes effect at once, but its Hidden event waits for the next Advance.
  EXPECT_EQ(events.size(), 1u);
  ads.Advance(Frame);
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Interstitial, AdEventKind::Displayed, Interstitial),
                                  Event(AdFormat::Interstitial, AdEventKind::Hidden, Interstitial)));
}

TEST_F(HouseAdMediationTest, ARewardedAdPaysAfterFiveRealSecondsThenCloses) {
  LoadReady(AdFormat::Rewarded, Rewarded);
  ads.Show(AdFormat::Rewarded, Rewarded);
  // 294 frames stop at 4.9 s, short of the reward at five seconds. Twelve more reach 5.1 s, which
  // leaves a margin for rounding in the summed frame times.
  RunSeconds(4.9);
  EXPECT_GT(ads.SecondsUntilReward(), 0);
  EXPECT_EQ(events.size(), 1u);
  RunSeconds(0.2);
  EXPECT_EQ(ads.SecondsUntilReward(), 0);
  EXPECT_TRUE(ads.Close());
  ads.Advance(Frame);
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Rewarded, AdEventKind::Displayed, Rewarded),
                                  Event(AdFormat::Rewarded, AdEventKind::RewardReceived, Rewarded),
                                  Event(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded)));
}

TEST_F(HouseAdMediationTest, ARewardedAdClosedEarlyPaysNothing) {
  LoadReady(AdFormat::Rewarded, Rewarded);
  ads.Show(AdFormat::Rewarded, Rewarded);
  RunSeconds(1);
  // Unlike an interstitial, a rewarded ad can be closed after one second. The six seconds that
  // follow run past the moment the reward would have come, to show that closing cancelled it.
  EXPECT_TRUE(ads.Close());
  RunSeconds(6);
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Rewarded, AdEventKind::Displayed, Rewarded),
                                  Event(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded)));
}

TEST_F(HouseAdMediationTest, ShowFailsToDisplayWithoutALoadedAdOrOverAnotherOne) {
  // Nothing is loaded yet, so this show fails. Its event goes out during LoadReady and is cleared
  // there; the test after this one checks it.
  ads.Show(AdFormat::Rewarded, Rewarded);
  LoadReady(AdFormat::Interstitial, Interstitial);
  ads.Load(AdFormat::Rewarded, Rewarded);
  RunSeconds(1);
  events.clear();
  ads.Show(AdFormat::Interstitial, Interstitial);
  // The interstitial is still up, so this show is refused with AlreadyShowing. The refusal does
  // not use up the rewarded ad, which stays ready.
  ads.Show(AdFormat::Rewarded, Rewarded);
  ads.Advance(Frame);
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Interstitial, AdEventKind::Displayed, Interstitial),
                                  Event(AdFormat::Rewarded, AdEventKind::DisplayFailed, Rewarded,
                                        AdErrorCode::AlreadyShowing)));
  EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, Rewarded));
}

TEST_F(HouseAdMediationTest, AShowOfNothingLoadedReportsNotReady) {
  ads.Show(AdFormat::Rewarded, Rewarded);
  ads.Advance(Frame);
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Rewarded, AdEventKind::DisplayFailed, Rewarded,
                                        AdErrorCode::NotReady)));
}

TEST_F(HouseAdMediationTest, ClicksReachTheShownAdAndTheVisibleBanner) {
  // Clicking is allowed with no banner, and again below with a banner that has been created but
  // not shown.
  ads.ClickBanner();
  ads.CreateBanner(BannerUnit, BannerPosition::BottomCenter);
  ads.SetBannerBackgroundColor(BannerUnit, engine::Color{0, 0, 0, 0});
  ads.ClickBanner();
  ASSERT_TRUE(ads.GetBanner());
  EXPECT_FALSE(ads.GetBanner()->visible);
  ads.ShowBanner(BannerUnit);
  EXPECT_TRUE(ads.GetBanner()->visible);
  EXPECT_EQ(ads.GetBanner()->background, (engine::Color{0, 0, 0, 0}));
  // LoadReady clears what this click delivers, so the event of a visible banner is checked by the
  // next test instead.
  ads.ClickBanner();
  LoadReady(AdFormat::Interstitial, Interstitial);
  // No ad is up yet, so this click must leave no trace; the list below holds the one Clicked event
  // made after Show.
  ads.ClickShown();
  ads.Show(AdFormat::Interstitial, Interstitial);
  ads.ClickShown();
  ads.Advance(Frame);
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Interstitial, AdEventKind::Displayed, Interstitial),
                                  Event(AdFormat::Interstitial, AdEventKind::Clicked, Interstitial)));
}

TEST_F(HouseAdMediationTest, BannerClickBeforeTheLoadIsDeliveredInOrder) {
  ads.CreateBanner(BannerUnit, BannerPosition::BottomCenter);
  ads.ShowBanner(BannerUnit);
  ads.ClickBanner();
  // A single frame is run, so the click arrives although no Loaded event has come for the banner.
  ads.Advance(Frame);
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Banner, AdEventKind::Clicked, BannerUnit)));
}

TEST_F(HouseAdMediationTest, TheBannerIsNoFullScreenUnit) {
  EXPECT_THROW(ads.Load(AdFormat::Banner, BannerUnit), std::invalid_argument);
  EXPECT_THROW(ads.Show(AdFormat::Banner, BannerUnit), std::invalid_argument);
}

TEST_F(HouseAdMediationTest, AListenerRemovedDuringDeliveryHearsNoMore) {
  std::vector<std::string> heard;
  // Captured by reference, because the first listener is written before the second one has an id.
  // By the time an event is delivered the id has been filled in.
  int second = 0;
  ads.Subscribe(AdFormat::Interstitial, [&](const AdUnitEvent&) {
    heard.push_back("first");
    // Listeners are called in the order they subscribed, so this runs ahead of the second one and
    // removes it within the same delivery.
    ads.Unsubscribe(second);
  });
  second = ads.Subscribe(AdFormat::Interstitial, [&](const AdUnitEvent&) { heard.push_back("second"); });
  ads.Load(AdFormat::Interstitial, Interstitial);
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(HouseAdMediationTest, CertainOutcomesDrawNothingFromTheSharedGenerator) {
  LoadReady(AdFormat::Rewarded, Rewarded);
  ads.Show(AdFormat::Rewarded, Rewarded);
  RunSeconds(6);
  // With the default settings neither filling nor displaying is left to chance. If a load or a
  // show had drawn a number, rng would be one step ahead of this fresh generator and the values
  // would differ.
  Rng untouched{7};
  EXPECT_EQ(rng.NextUInt32(), untouched.NextUInt32());
}

class InstantHouseAdsTest : public HouseAdMediationTest {
 protected:
  // The settings are parsed from text here, so these fixtures exercise AdSettings::Parse too.
  InstantHouseAdsTest() : HouseAdMediationTest(AdSettings::Parse("instant")) {}
};

TEST_F(InstantHouseAdsTest, LoadsAndShowsCompleteWithinAFrame) {
  ads.Load(AdFormat::Rewarded, Rewarded);
  ads.Load(AdFormat::Interstitial, Interstitial);
  ads.Advance(Frame);
  ASSERT_TRUE(ads.IsReady(AdFormat::Rewarded, Rewarded));
  ASSERT_TRUE(ads.IsReady(AdFormat::Interstitial, Interstitial));
  events.clear();
  ads.Show(AdFormat::Rewarded, Rewarded);
  // The ad has come and gone inside Show, so nothing is on screen even before the next frame. Its
  // three events are still delivered in order.
  EXPECT_FALSE(ads.Shown());
  ads.Advance(Frame);
  ads.Show(AdFormat::Interstitial, Interstitial);
  ads.Advance(Frame);
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Rewarded, AdEventKind::Displayed, Rewarded),
                                  Event(AdFormat::Rewarded, AdEventKind::RewardReceived, Rewarded),
                                  Event(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded),
                                  Event(AdFormat::Interstitial, AdEventKind::Displayed, Interstitial),
                                  Event(AdFormat::Interstitial, AdEventKind::Hidden, Interstitial)));
}

TEST_F(InstantHouseAdsTest, AShowAskedForByAListenerIsDeliveredInTheSamePass) {
  ads.Subscribe(AdFormat::Rewarded, [&](const AdUnitEvent& event) {
    // The show is asked for while Advance is delivering Loaded. Its events join the same pass, so
    // one frame yields four: Loaded, Displayed, RewardReceived and Hidden.
    if (event.kind == AdEventKind::Loaded) ads.Show(AdFormat::Rewarded, Rewarded);
  });
  ads.Load(AdFormat::Rewarded, Rewarded);
  ads.Advance(Frame);
  EXPECT_EQ(events.size(), 4u);
  EXPECT_EQ(events.back(), Event(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded));
}

class NoHouseAdsTest : public HouseAdMediationTest {
 protected:
  NoHouseAdsTest() : HouseAdMediationTest(AdSettings::Parse("none")) {}
};

TEST_F(NoHouseAdsTest, EveryLoadFailsWithNoFill) {
  // A failed load leaves the unit free to be asked for again, so three attempts give three events.
  for (int attempt = 0; attempt < 3; ++attempt) {
    ads.Load(AdFormat::Interstitial, Interstitial);
    RunSeconds(1);
  }
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, Interstitial));
  const AdUnitEvent noFill =
      Event(AdFormat::Interstitial, AdEventKind::LoadFailed, Interstitial, AdErrorCode::NoFill);
  EXPECT_THAT(events, ElementsAre(noFill, noFill, noFill));
}

class FailingDisplayTest : public HouseAdMediationTest {
 protected:
  // Displaying is certain to fail here, while loading succeeds without a wait.
  FailingDisplayTest() : HouseAdMediationTest(AdSettings::Parse("fail=1,load=0")) {}
};

TEST_F(FailingDisplayTest, ALoadedAdThatFailsToDisplayIsUsedUp) {
  LoadReady(AdFormat::Interstitial, Interstitial);
  ads.Show(AdFormat::Interstitial, Interstitial);
  ads.Advance(Frame);
  EXPECT_FALSE(ads.Shown());
  // Unlike a show refused because another ad is up, a failed display consumes the ad, and the unit
  // has to be loaded again.
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, Interstitial));
  EXPECT_THAT(events, ElementsAre(Event(AdFormat::Interstitial, AdEventKind::DisplayFailed, Interstitial,
                                        AdErrorCode::DisplayFailed)));
}

// Outcomes of 200 loads at a fill rate, as a string of L (loaded) and F (failed).
std::string FillOutcomes(double fillRate, std::uint64_t seed) {
  Rng rng(seed);
  // With no load time, the single Advance after a Load settles it, so each round adds one letter.
  HouseAdMediation ads(AdSettings{.fillRate = fillRate, .loadSeconds = 0}, rng);
  std::string outcomes;
  ads.Subscribe(AdFormat::Interstitial, [&](const AdUnitEvent& event) {
    if (event.kind == AdEventKind::Loaded) outcomes += 'L';
    if (event.kind == AdEventKind::LoadFailed) outcomes += 'F';
  });
  for (int i = 0; i < 200; ++i) {
    ads.Load(AdFormat::Interstitial, Interstitial);
    ads.Advance(Frame);
    // A loaded ad is shown and closed so the next load really asks again.
    if (ads.IsReady(AdFormat::Interstitial, Interstitial)) {
      ads.Show(AdFormat::Interstitial, Interstitial);
      // One large step passes the whole waiting time, so the Close that follows is accepted.
      ads.Advance(HouseAdMediation::InterstitialClosableSeconds);
      ads.Close();
      ads.Advance(Frame);
    }
  }
  return outcomes;
}

TEST(HouseAdFillTest, APartialFillRateIsSeededAndNearItsShare) {
  const std::string outcomes = FillOutcomes(0.3, 11);
  // The same seed must give the same string of 200 letters, and another seed a different one.
  EXPECT_EQ(outcomes, FillOutcomes(0.3, 11));
  EXPECT_NE(outcomes, FillOutcomes(0.3, 12));
  const auto loaded = std::count(outcomes.begin(), outcomes.end(), 'L');
  EXPECT_EQ(outcomes.size(), 200u);
  // A rate of 0.3 over 200 loads gives about 60. The bounds lie 30 to either side, wide enough
  // that a change in the random sequence is unlikely to break the test.
  EXPECT_GT(loaded, 30);
  EXPECT_LT(loaded, 90);
}

}  // namespace
