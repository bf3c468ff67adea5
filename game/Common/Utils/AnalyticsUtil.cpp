/*
 * Turns game happenings into three kinds of analytics event: progression (start, complete, fail),
 * coin flow and ad actions. The public methods choose status and names, and the small helpers pass
 * them on through Service(). No state is kept here, so a start and its outcome are linked only by
 * carrying the same names; change a name in one place and the other must follow.
 */
#include "game/Common/Utils/AnalyticsUtil.h"

#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/services/Analytics.h"
#include "game/Common/Utils/StaticService.h"
#include "game/Constants/Values.h"

namespace Brindle::Common::Utils {

namespace {

using engine::services::AdAction;
using engine::services::AdType;
using engine::services::ProgressionStatus;
using engine::services::ResourceFlow;
using Enums::MiniGameStateType;

engine::services::Analytics& Service() {
  return StaticService<engine::services::Analytics>::Get();
}

// Without a score the event carries none, which differs from an explicit score of 0.
void Progression(ProgressionStatus status, std::vector<std::string> names,
                 std::optional<int> score = std::nullopt) {
  Service().AddProgressionEvent(status, std::move(names), score);
}

void Ad(AdAction action, AdType type, std::string_view adUnit) {
  Service().AddAdEvent(action, type, std::string(AnalyticsUtil::AdNetworkName), std::string(adUnit));
}

std::string StageName(std::int32_t stageNum) {
  // Zero-padded to eight digits so that names sort in stage order: 12 gives "Stage_00000012".
  // Longer numbers are not cut.
  return fmt::format("Stage_{:08}", stageNum);
}
std::string ContinueName(std::int32_t stageNum) {
  // A separate prefix keeps the continue offers of a stage apart from the stage's own events.
  return fmt::format("Continue_{:08}", stageNum);
}

std::int32_t EarnedCoins(std::int32_t score, bool isVIP) {
  // For example, with a coefficient of 2 a VIP score of 150 is reported as 300 coins.
  return isVIP ? score * Constants::Values::VIPScoreBonusCoefficient : score;
}

// The kind as the events carry it: its member name, or its number for an unknown kind.
std::string MiniGameName(MiniGameStateType miniGame) {
  const std::optional<std::string_view> name = Enums::MiniGameStateName(miniGame);
  return name ? std::string(*name) : std::to_string(static_cast<std::int32_t>(miniGame));
}

// Seconds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int32_t RoundHalfToEven(float seconds) {
  // Widening float to double is exact, so the comparison with 0.5 below is too.
  const double floor = std::floor(static_cast<double>(seconds));
  const double fraction = seconds - floor;
  // fmod gives -1 for a negative odd floor, so the test is against 0, not 1: -2.5 floors to -3,
  // which is odd, and goes up to -2.
  const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0);
  return static_cast<std::int32_t>(up ? floor + 1 : floor);
}

void InteriorUpdated(std::string_view track, std::int32_t newLevel, std::int32_t cost, bool paidWithCoins) {
  // Level 7 of "Decor" becomes "Decor_0007". The coin event reuses this string as its message, so
  // the two events can be matched.
  const std::string levelName = fmt::format("{}_{:04}", track, newLevel);
  Progression(ProgressionStatus::Complete, {std::string(track), levelName});
  // An upgrade obtained without coins still counts as progress but must not show up as coins
  // spent.
  if (paidWithCoins) AnalyticsUtil::CoinUsed(cost, track, levelName);
}

}  // namespace

void AnalyticsUtil::Init(std::int32_t interstitialAdInterval, std::string_view masterDataName) {
  Service().Initialize();
  // Padded to four digits: an interval of 30 is sent as "0030".
  Service().SetCustomDimension(1, fmt::format("{:04}", interstitialAdInterval));
  Service().SetCustomDimension(2, std::string(masterDataName));
}

void AnalyticsUtil::StageStart(std::int32_t stageNum) {
  Progression(ProgressionStatus::Start, {StageName(stageNum)});
}

void AnalyticsUtil::StageComplete(std::int32_t stageNum, std::int32_t score, bool isVIP) {
  // The progression event carries the raw score; the VIP bonus appears only in the coin event that
  // follows.
  Progression(ProgressionStatus::Complete, {StageName(stageNum)}, score);
  CoinEarned(EarnedCoins(score, isVIP), isVIP ? "Victory_VIP" : "Victory");
}

void AnalyticsUtil::StageFail(std::int32_t stageNum, std::int32_t score, bool isVIP) {
  Progression(ProgressionStatus::Fail, {StageName(stageNum)}, score);
  // A failed stage is reported as earning coins too, told apart from a win by its message.
  CoinEarned(EarnedCoins(score, isVIP), isVIP ? "Defeat_VIP" : "Defeat");
}

void AnalyticsUtil::CoinEarned(std::int32_t earned, std::string_view message) {
  Service().AddResourceEvent(ResourceFlow::Source, "Coin", earned, "ByInGame", std::string(message));
}

void AnalyticsUtil::CoinUsed(std::int32_t used, std::string_view category, std::string_view message) {
  Service().AddResourceEvent(ResourceFlow::Sink, "Coin", used, std::string(category), std::string(message));
}

void AnalyticsUtil::UpdateWallpaper(std::int32_t newLevel, std::int32_t cost, bool paidWithCoins) {
  // The track name serves three times: as the first progression name, as the prefix of the level
  // name and as the category of the coins spent.
  InteriorUpdated("Wallpaper", newLevel, cost, paidWithCoins);
}
void AnalyticsUtil::UpdateDecor(std::int32_t newLevel, std::int32_t cost, bool paidWithCoins) {
  InteriorUpdated("Decor", newLevel, cost, paidWithCoins);
}
void AnalyticsUtil::UpdateGoods(std::int32_t newLevel, std::int32_t cost, bool paidWithCoins) {
  InteriorUpdated("Goods", newLevel, cost, paidWithCoins);
}

void AnalyticsUtil::MiniGameStart(MiniGameStateType miniGame) {
  Progression(ProgressionStatus::Start, {MiniGameName(miniGame)});
}

void AnalyticsUtil::MiniGameComplete(MiniGameStateType miniGame, float inGamePlaytime) {
  // The play time travels as the event's score, which is an integer: 41.5 seconds is sent as 42.
  Progression(ProgressionStatus::Complete, {MiniGameName(miniGame)}, RoundHalfToEven(inGamePlaytime));
}

void AnalyticsUtil::MiniGameFail(MiniGameStateType miniGame, float inGamePlaytime) {
  Progression(ProgressionStatus::Fail, {MiniGameName(miniGame)}, RoundHalfToEven(inGamePlaytime));
}

void AnalyticsUtil::BannerClicked(std::string_view adUnit) {
  Ad(AdAction::Clicked, AdType::Banner, adUnit);
}

void AnalyticsUtil::InterstitialDisplayed(std::string_view adLocationName, std::string_view adUnit) {
  // Two events for one showing: the progression one says where in the game it appeared, the ad one
  // which unit was shown.
  Progression(ProgressionStatus::Start, {"InterstitialAd", std::string(adLocationName)});
  Ad(AdAction::Show, AdType::Interstitial, adUnit);
}

void AnalyticsUtil::InterstitialNotReady() {
  // Here the failure is the name itself, with no location, and no ad event is sent.
  Progression(ProgressionStatus::Fail, {"InterstitialNotReady"});
}

// The error code is not part of the event.
void AnalyticsUtil::InterstitialFailedToDisplay(std::string_view adUnit, std::int32_t) {
  // Sends an ad event only, so a failed showing adds no progression failure.
  Ad(AdAction::FailedShow, AdType::Interstitial, adUnit);
}

void AnalyticsUtil::InterstitialClicked(std::string_view adUnit) {
  Ad(AdAction::Clicked, AdType::Interstitial, adUnit);
}

void AnalyticsUtil::InterstitialHidden(std::string_view adLocationName, std::string_view) {
  // Closes the progression that the display started, so both names must match those used there.
  Progression(ProgressionStatus::Complete, {"InterstitialAd", std::string(adLocationName)});
}

void AnalyticsUtil::RewardedAdDisplayed(std::string_view adLocationName, std::string_view adUnit) {
  Progression(ProgressionStatus::Start, {"RewardedAd", std::string(adLocationName)});
  Ad(AdAction::Show, AdType::RewardedVideo, adUnit);
}

void AnalyticsUtil::RewardedAdNotReady() {
  Progression(ProgressionStatus::Fail, {"RewardedAdNotReady"});
}

void AnalyticsUtil::RewardedAdFailedToDisplay(std::string_view adUnit, std::int32_t) {
  Ad(AdAction::FailedShow, AdType::RewardedVideo, adUnit);
}

void AnalyticsUtil::RewardedAdClicked(std::string_view adUnit) {
  Ad(AdAction::Clicked, AdType::RewardedVideo, adUnit);
}

void AnalyticsUtil::RewardedAdReceivedReward(std::string_view adLocationName, std::string_view adUnit) {
  // A rewarded ad completes when the reward is received, whereas an interstitial completes when it
  // is hidden.
  Progression(ProgressionStatus::Complete, {"RewardedAd", std::string(adLocationName)});
  Ad(AdAction::RewardReceived, AdType::RewardedVideo, adUnit);
}

void AnalyticsUtil::ContinueAdStart(std::int32_t stageNum) {
  Progression(ProgressionStatus::Start, {ContinueName(stageNum)});
}
void AnalyticsUtil::ContinueAdComplete(std::int32_t stageNum) {
  // Complete and cancel send an explicit score of 0, while the start sends none.
  Progression(ProgressionStatus::Complete, {ContinueName(stageNum)}, 0);
}
void AnalyticsUtil::ContinueAdCancel(std::int32_t stageNum) {
  Progression(ProgressionStatus::Fail, {ContinueName(stageNum)}, 0);
}

void AnalyticsUtil::ClaimMultiplyingAdStart() {
  // Unlike the continue offer this name has no stage number, so the events of all stages are
  // counted together.
  Progression(ProgressionStatus::Start, {"ClaimMultiplying"});
}
void AnalyticsUtil::ClaimMultiplyingAdComplete() {
  Progression(ProgressionStatus::Complete, {"ClaimMultiplying"}, 0);
}
void AnalyticsUtil::ClaimMultiplyingAdCancel() {
  // Cancelling is reported with the Fail status.
  Progression(ProgressionStatus::Fail, {"ClaimMultiplying"}, 0);
}

}  // namespace Brindle::Common::Utils
