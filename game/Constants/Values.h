#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Brindle::Constants {

// Tuning constants shared by several parts of the game.
class Values {
 public:
  // How many spawn variations there are.
  static constexpr std::int32_t SpawnVariation = 5;
  // Earned score is multiplied by this.
  static constexpr std::int32_t EarningScoreMultiplier = 50;
  // A VIP stage's score bonus factor.
  static constexpr std::int32_t VIPScoreBonusCoefficient = 5;
  // Seconds for an item to pass from the conveyor to the rotator.
  static constexpr float ConveyorToRotatorTime = 0.5f;
  // Seconds the coin counter animates when the count rises, and when it falls.
  static constexpr float CoinCountEarningDOToDuration = 2.0f;
  static constexpr float CoinCountUsingDOToDuration = 0.33f;
  // Coin rewards are multiplied by this.
  static constexpr std::int32_t RewardingCoinAmountMultiplier = 1000;
  // The daily reward is the stage number times this.
  static constexpr std::int32_t DailyRewardAmountMultiplier = 100;
  // Seconds after the daily reward is earned.
  static constexpr float PostDailyRewardEarnedDuration = 1.0f;
  // Seconds for the interior camera to move onto a new upgrade, stay on it, and move back.
  static constexpr float InteriorUpdationCameraFocusInDuration = 0.1f;
  static constexpr float InteriorUpdationCameraFocusHoldDuration = 2.0f;
  static constexpr float InteriorUpdationCameraFocusOutDuration = 1.0f;
  // Seconds before a reward screen is dismissed.
  static constexpr float RewardDismissingDelayDuration = 2.0f;
  // Distance between the two interior walls.
  static constexpr float InteriorWall1Wall2Distance = 56.11f;

  // The interstitial advertisement interval, by interval group.
  static const std::vector<std::int32_t>& InterstitialAdIntervalGroups();
  // The text colour of a praise by grade 0..4.
  static const std::vector<engine::Color>& GradeWisePraiseColor();
  // The praise phrases by grade 0..4; group 5 is for a bad result and pairs with the last colour.
  static const std::vector<std::vector<std::string>>& GradeWisePraisePhrase();
};

}  // namespace Brindle::Constants
