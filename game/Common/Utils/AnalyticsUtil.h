#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Enums/MiniGameStateType.h"

namespace Brindle::Common::Utils {

// The game's only door to analytics: one operation per game event, each naming and numbering the
// event in a fixed format. Events go to the Analytics service bound in StaticService.
class AnalyticsUtil {
 public:
  // The mediation service named as the network of every advertisement event.
  static constexpr std::string_view AdNetworkName = "HouseAds";

  // Starts analytics: custom dimension 1 is the interstitial interval ("0010"), 2 the master data name.
  static void Init(std::int32_t interstitialAdInterval, std::string_view masterDataName);

  // Stage progress, named "Stage_00000012"; completion and failure also log the coins earned.
  static void StageStart(std::int32_t stageNum);
  static void StageComplete(std::int32_t stageNum, std::int32_t score, bool isVIP);
  static void StageFail(std::int32_t stageNum, std::int32_t score, bool isVIP);
  // Coins gained in play, and coins spent on an item of a category.
  static void CoinEarned(std::int32_t earned, std::string_view message);
  static void CoinUsed(std::int32_t used, std::string_view category, std::string_view message);

  // An interior level bought: a completed progression of the track and, when paid with coins, the
  // coins it cost.
  static void UpdateWallpaper(std::int32_t newLevel, std::int32_t cost, bool paidWithCoins = true);
  static void UpdateDecor(std::int32_t newLevel, std::int32_t cost, bool paidWithCoins = true);
  static void UpdateGoods(std::int32_t newLevel, std::int32_t cost, bool paidWithCoins = true);

  // Mini-game play, named after its kind; the score of an end is the play time in whole seconds.
  static void MiniGameStart(Enums::MiniGameStateType miniGame);
  static void MiniGameComplete(Enums::MiniGameStateType miniGame, float inGamePlaytime);
  static void MiniGameFail(Enums::MiniGameStateType miniGame, float inGamePlaytime);

  // Advertisement events reported by the advertising manager.
  static void BannerClicked(std::string_view adUnit);
  static void InterstitialDisplayed(std::string_view adLocationName, std::string_view adUnit);
  static void InterstitialNotReady();
  static void InterstitialFailedToDisplay(std::string_view adUnit, std::int32_t errorCode);
  static void InterstitialClicked(std::string_view adUnit);
  static void InterstitialHidden(std::string_view adLocationName, std::string_view adUnit);
  static void RewardedAdDisplayed(std::string_view adLocationName, std::string_view adUnit);
  static void RewardedAdNotReady();
  static void RewardedAdFailedToDisplay(std::string_view adUnit, std::int32_t errorCode);
  static void RewardedAdClicked(std::string_view adUnit);
  static void RewardedAdReceivedReward(std::string_view adLocationName, std::string_view adUnit);

  // The advertisement that continues a lost stage, named "Continue_00000012".
  static void ContinueAdStart(std::int32_t stageNum);
  static void ContinueAdComplete(std::int32_t stageNum);
  static void ContinueAdCancel(std::int32_t stageNum);
  // The advertisement that multiplies a stage's pay.
  static void ClaimMultiplyingAdStart();
  static void ClaimMultiplyingAdComplete();
  static void ClaimMultiplyingAdCancel();
};

}  // namespace Brindle::Common::Utils
