/*
 * Pins down the exact analytics events that each AnalyticsUtil call sends. The calls are static
 * and find their target through StaticService, so a test first binds a FakeAnalytics, then makes
 * the call, and finally compares the recorded events as JSON text. Tables of cases cover the full
 * event lists, the rounding of play times and the names of the mini-game kinds. The last test
 * leaves the fixture out in order to control the binding itself: what happens with none, and how
 * nested ones give way to each other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsEventJson.h"
#include "engine/services/FakeAnalytics.h"
#include "game/Common/Utils/AnalyticsUtil.h"
#include "game/Common/Utils/StaticService.h"

using Brindle::Common::Utils::AnalyticsUtil;
using Brindle::Common::Utils::StaticService;
using Brindle::Enums::MiniGameStateType;
using engine::services::Analytics;
using engine::services::FakeAnalytics;

namespace {

// Each logged event as its outbox line shows it, without the seq and game time.
std::vector<std::string> Logged(const FakeAnalytics& analytics) {
  // One string per event in the order of logging, so that comparing two lists also checks the
  // sequence.
  std::vector<std::string> lines;
  for (const auto& event : analytics.Events()) {
    // ordered_json keeps the fields in the order they were appended, where plain nlohmann json
    // would sort them by key. The expected strings in the tables rely on that order, so moving a
    // field in AppendEventFields breaks them.
    nlohmann::ordered_json line;
    engine::services::AppendEventFields(line, event);
    lines.push_back(line.dump());
  }
  return lines;
}

// One call and the complete list of lines it must produce. The name only labels a failure through
// SCOPED_TRACE.
struct EventCase {
  const char* name;
  std::function<void()> log;
  std::vector<std::string> expected;
};

// The binding holds for the whole of each test and is declared after the fake it points to.
// Members are destroyed in reverse, so the binding ends before analytics goes away.
class AnalyticsUtilTest : public ::testing::Test {
 protected:
  FakeAnalytics analytics;
  StaticService<Analytics>::Binding binding{analytics};
};

TEST_F(AnalyticsUtilTest, EveryOperationSendsItsEventsInOrder) {
  // Stage and continue ids are padded to eight digits and the other numbers to four: 12 becomes
  // Stage_00000012 and wallpaper 3 becomes Wallpaper_0003. The width is a minimum, so 123456789
  // keeps its nine digits. A completed VIP stage books five times its score as coins, 150 giving
  // 750, while the progression score stays 150. A failed stage books the plain score and sends the
  // coin event even for 0. The error codes -23 and 5 of the failed ads appear in no event.
  const EventCase cases[] = {
      {"Init",
       [] { AnalyticsUtil::Init(10, "MasterDataN"); },
       {R"({"type":"init"})", R"({"type":"dimension","index":1,"value":"0010"})",
        R"({"type":"dimension","index":2,"value":"MasterDataN"})"}},
      {"StageStart",
       [] { AnalyticsUtil::StageStart(12); },
       {R"({"type":"progression","status":"start","progression":["Stage_00000012"]})"}},
      {"StageComplete VIP",
       [] { AnalyticsUtil::StageComplete(12, 150, true); },
       {R"({"type":"progression","status":"complete","progression":["Stage_00000012"],"score":150})",
        R"({"type":"resource","flow":"source","currency":"Coin","amount":750,"itemType":"ByInGame","itemId":"Victory_VIP"})"}},
      {"StageComplete",
       [] { AnalyticsUtil::StageComplete(3, 150, false); },
       {R"({"type":"progression","status":"complete","progression":["Stage_00000003"],"score":150})",
        R"({"type":"resource","flow":"source","currency":"Coin","amount":150,"itemType":"ByInGame","itemId":"Victory"})"}},
      {"StageFail",
       [] { AnalyticsUtil::StageFail(123456789, 40, false); },
       {R"({"type":"progression","status":"fail","progression":["Stage_123456789"],"score":40})",
        R"({"type":"resource","flow":"source","currency":"Coin","amount":40,"itemType":"ByInGame","itemId":"Defeat"})"}},
      {"StageFail VIP skipped",
       [] { AnalyticsUtil::StageFail(7, 0, true); },
       {R"({"type":"progression","status":"fail","progression":["Stage_00000007"],"score":0})",
        R"({"type":"resource","flow":"source","currency":"Coin","amount":0,"itemType":"ByInGame","itemId":"Defeat_VIP"})"}},
      {"CoinUsed",
       [] { AnalyticsUtil::CoinUsed(300, "Skin", "Cart_02"); },
       {R"({"type":"resource","flow":"sink","currency":"Coin","amount":300,"itemType":"Skin","itemId":"Cart_02"})"}},
      {"UpdateWallpaper",
       [] { AnalyticsUtil::UpdateWallpaper(3, 1200); },
       {R"({"type":"progression","status":"complete","progression":["Wallpaper","Wallpaper_0003"]})",
        R"({"type":"resource","flow":"sink","currency":"Coin","amount":1200,"itemType":"Wallpaper","itemId":"Wallpaper_0003"})"}},
      {"UpdateDecor",
       [] { AnalyticsUtil::UpdateDecor(12, 500); },
       {R"({"type":"progression","status":"complete","progression":["Decor","Decor_0012"]})",
        R"({"type":"resource","flow":"sink","currency":"Coin","amount":500,"itemType":"Decor","itemId":"Decor_0012"})"}},
      {"UpdateGoods",
       [] { AnalyticsUtil::UpdateGoods(1, 80); },
       {R"({"type":"progression","status":"complete","progression":["Goods","Goods_0001"]})",
        R"({"type":"resource","flow":"sink","currency":"Coin","amount":80,"itemType":"Goods","itemId":"Goods_0001"})"}},
      {"MiniGameStart",
       [] { AnalyticsUtil::MiniGameStart(MiniGameStateType::ScanningVIP); },
       {R"({"type":"progression","status":"start","progression":["ScanningVIP"]})"}},
      {"MiniGameComplete",
       [] { AnalyticsUtil::MiniGameComplete(MiniGameStateType::Gathering, 12.4f); },
       {R"({"type":"progression","status":"complete","progression":["Gathering"],"score":12})"}},
      {"MiniGameFail",
       [] { AnalyticsUtil::MiniGameFail(MiniGameStateType::Catching, 7.6f); },
       {R"({"type":"progression","status":"fail","progression":["Catching"],"score":8})"}},
      {"BannerClicked",
       [] { AnalyticsUtil::BannerClicked("b-unit"); },
       {R"({"type":"ad","action":"clicked","adType":"banner","network":"HouseAds","placement":"b-unit"})"}},
      {"InterstitialDisplayed",
       [] { AnalyticsUtil::InterstitialDisplayed("ResultToHome", "i-unit"); },
       {R"({"type":"progression","status":"start","progression":["InterstitialAd","ResultToHome"]})",
        R"({"type":"ad","action":"show","adType":"interstitial","network":"HouseAds","placement":"i-unit"})"}},
      {"InterstitialNotReady",
       [] { AnalyticsUtil::InterstitialNotReady(); },
       {R"({"type":"progression","status":"fail","progression":["InterstitialNotReady"]})"}},
      {"InterstitialFailedToDisplay",
       [] { AnalyticsUtil::InterstitialFailedToDisplay("i-unit", -23); },
       {R"({"type":"ad","action":"failed_show","adType":"interstitial","network":"HouseAds","placement":"i-unit"})"}},
      {"InterstitialClicked",
       [] { AnalyticsUtil::InterstitialClicked("i-unit"); },
       {R"({"type":"ad","action":"clicked","adType":"interstitial","network":"HouseAds","placement":"i-unit"})"}},
      {"InterstitialHidden",
       [] { AnalyticsUtil::InterstitialHidden("ResultToHome", "i-unit"); },
       {R"({"type":"progression","status":"complete","progression":["InterstitialAd","ResultToHome"]})"}},
      {"RewardedAdDisplayed",
       [] { AnalyticsUtil::RewardedAdDisplayed("StartVIP", "r-unit"); },
       {R"({"type":"progression","status":"start","progression":["RewardedAd","StartVIP"]})",
        R"({"type":"ad","action":"show","adType":"rewarded_video","network":"HouseAds","placement":"r-unit"})"}},
      {"RewardedAdNotReady",
       [] { AnalyticsUtil::RewardedAdNotReady(); },
       {R"({"type":"progression","status":"fail","progression":["RewardedAdNotReady"]})"}},
      {"RewardedAdFailedToDisplay",
       [] { AnalyticsUtil::RewardedAdFailedToDisplay("r-unit", 5); },
       {R"({"type":"ad","action":"failed_show","adType":"rewarded_video","network":"HouseAds","placement":"r-unit"})"}},
      {"RewardedAdClicked",
       [] { AnalyticsUtil::RewardedAdClicked("r-unit"); },
       {R"({"type":"ad","action":"clicked","adType":"rewarded_video","network":"HouseAds","placement":"r-unit"})"}},
      {"RewardedAdReceivedReward",
       [] { AnalyticsUtil::RewardedAdReceivedReward("Claim3X", "r-unit"); },
       {R"({"type":"progression","status":"complete","progression":["RewardedAd","Claim3X"]})",
        R"({"type":"ad","action":"reward_received","adType":"rewarded_video","network":"HouseAds","placement":"r-unit"})"}},
      {"ContinueAdStart",
       [] { AnalyticsUtil::ContinueAdStart(42); },
       {R"({"type":"progression","status":"start","progression":["Continue_00000042"]})"}},
      {"ContinueAdComplete",
       [] { AnalyticsUtil::ContinueAdComplete(42); },
       {R"({"type":"progression","status":"complete","progression":["Continue_00000042"],"score":0})"}},
      {"ContinueAdCancel",
       [] { AnalyticsUtil::ContinueAdCancel(42); },
       {R"({"type":"progression","status":"fail","progression":["Continue_00000042"],"score":0})"}},
      {"ClaimMultiplyingAdStart",
       [] { AnalyticsUtil::ClaimMultiplyingAdStart(); },
       {R"({"type":"progression","status":"start","progression":["ClaimMultiplying"]})"}},
      {"ClaimMultiplyingAdComplete",
       [] { AnalyticsUtil::ClaimMultiplyingAdComplete(); },
       {R"({"type":"progression","status":"complete","progression":["ClaimMultiplying"],"score":0})"}},
      {"ClaimMultiplyingAdCancel",
       [] { AnalyticsUtil::ClaimMultiplyingAdCancel(); },
       {R"({"type":"progression","status":"fail","progression":["ClaimMultiplying"],"score":0})"}},
  };
  // The lambdas capture nothing; they reach the fixture's fake through the static binding, so the
  // cases can run one after another in one test.
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the events of the earlier cases would still be in the list and the exact
    // comparison below would fail from the second case on.
    analytics.Clear();
    c.log();
    EXPECT_EQ(Logged(analytics), c.expected);
  }
}

// A play time in seconds and the whole number that must be logged as its score.
struct PlaytimeCase {
  float seconds;
  int score;
};

// Halves go to the even neighbour; everything else to the nearest integer.
TEST_F(AnalyticsUtilTest, MiniGamePlaytimeIsRoundedHalfToEven) {
  // Numbers ending in .5 are exact in a float, so these really are ties. 2.5 goes down to 2 and
  // 3.5 goes up to 4; rounding halves up would turn 2.5 into 3, and cutting off the fraction would
  // turn 3.5 into 3. The neighbours 2.4999 and 2.5001 show that the even rule applies to exact
  // ties alone.
  const PlaytimeCase cases[] = {{2.5f, 2},    {3.5f, 4}, {0.5f, 0},   {1.5f, 2},   {2.4999f, 2},
                                {2.5001f, 3}, {0.0f, 0}, {10.0f, 10}, {59.75f, 60}};
  for (const PlaytimeCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    analytics.Clear();
    // Complete and fail are both logged before the check, so one comparison covers the rounding in
    // each of them.
    AnalyticsUtil::MiniGameComplete(MiniGameStateType::Scanning, c.seconds);
    AnalyticsUtil::MiniGameFail(MiniGameStateType::Scanning, c.seconds);
    // The score is the last field of the line, so the suffix runs from the comma before its key to
    // the closing brace. That makes the match exact: a wanted score of 2 does not match a logged
    // 12 or 20.
    const std::string score = ",\"score\":" + std::to_string(c.score) + "}";
    EXPECT_THAT(Logged(analytics), testing::Each(testing::EndsWith(score)));
  }
}

TEST_F(AnalyticsUtilTest, EveryKindIsNamedAfterItsMember) {
  // The last entry is a value outside the named kinds. It must come out as its decimal number,
  // "4242", rather than raise an error or give an empty name.
  const std::pair<MiniGameStateType, const char*> kinds[] = {
      {MiniGameStateType::Scanning, "Scanning"},     {MiniGameStateType::ScanningVIP, "ScanningVIP"},
      {MiniGameStateType::Curling, "Curling"},       {MiniGameStateType::Sorting, "Sorting"},
      {MiniGameStateType::Shelving, "Shelving"},     {MiniGameStateType::Stacking, "Stacking"},
      {MiniGameStateType::Collecting, "Collecting"}, {MiniGameStateType::Distributing, "Distributing"},
      {MiniGameStateType::Catching, "Catching"},     {MiniGameStateType::Matching, "Matching"},
      {MiniGameStateType::Aligning, "Aligning"},     {MiniGameStateType::Gathering, "Gathering"},
      {MiniGameStateType::Wiping, "Wiping"},         {static_cast<MiniGameStateType>(4242), "4242"},
  };
  for (const auto& [kind, name] : kinds) {
    SCOPED_TRACE(name);
    analytics.Clear();
    AnalyticsUtil::MiniGameStart(kind);
    // ElementsAre with a single element also demands that starting a mini-game sends exactly one
    // event. The expected line is put together from two pieces around the name.
    EXPECT_THAT(
        Logged(analytics),
        testing::ElementsAre(std::string(R"({"type":"progression","status":"start","progression":[")") +
                             name + "\"]}"));
  }
}

// Uses plain TEST instead of the fixture, since the fixture would already have bound a service and
// the first call could not throw.
TEST(AnalyticsUtilBindingTest, WithoutABoundServiceEventsRaiseInsteadOfVanishing) {
  EXPECT_THROW(AnalyticsUtil::StageStart(1), std::logic_error);
  FakeAnalytics outer;
  {
    // Bindings nest by scope. Each one takes over when it is created, and the binding before it is
    // back in force when its block ends, so they must end in the reverse order of their creation.
    StaticService<Analytics>::Binding outerBinding(outer);
    FakeAnalytics inner;
    {
      StaticService<Analytics>::Binding innerBinding(inner);
      // Stage 1 goes to inner, the latest binding, and not to outer as well.
      AnalyticsUtil::StageStart(1);
    }
    // The inner binding has ended, so stage 2 goes to outer although inner itself is still alive.
    AnalyticsUtil::StageStart(2);
    EXPECT_EQ(inner.Events().size(), 1u);
  }
  // Only stage 2 arrived here. A count of 2 would mean that the inner binding had let stage 1
  // through.
  EXPECT_EQ(outer.Events().size(), 1u);
  // With the outer binding gone too, the state is the same as at the start and the call throws
  // again.
  EXPECT_THROW(AnalyticsUtil::StageStart(3), std::logic_error);
}

}  // namespace
