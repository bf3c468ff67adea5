#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Common/Structs/Fraction.h"
#include "game/Enums/MiniGameStateType.h"

namespace Brindle::Schemas {

// One stage of the stage table: the authored columns and the values derived from the whole table.
class StageMasterDataSchema {
 public:
  using Fraction = Common::Structs::Fraction;

  // An authored row.
  StageMasterDataSchema(std::int32_t id, std::int32_t day, Enums::MiniGameStateType miniGame,
                        std::string miniGameParameters, std::int32_t pay1, std::int32_t pay2,
                        std::int32_t pay3, std::string rewardingScannerSkinName,
                        std::string rewardingCartSkinName);
  // A stage beyond the table: it has no parameters and rewards no skin (those stay absent).
  StageMasterDataSchema(std::int32_t id, std::int32_t day, Enums::MiniGameStateType miniGame,
                        Fraction dailyHumanCountFraction,
                        std::optional<Fraction> scannerSkinRewardProgression, std::int32_t pay1,
                        std::int32_t pay2, std::int32_t pay3);

  // The stage number.
  std::int32_t ID() const { return _id; }
  // The in-game day the stage belongs to.
  std::int32_t Day() const { return _day; }
  // The mini-game the stage plays.
  Enums::MiniGameStateType MiniGame() const { return _miniGame; }
  // The mini-game's parameter text; absent on stages beyond the table.
  const std::optional<std::string>& MiniGameParameters() const { return _miniGameParameters; }
  // Coins for one, two and three stars.
  std::int32_t Pay1() const { return _pay1; }
  std::int32_t Pay2() const { return _pay2; }
  std::int32_t Pay3() const { return _pay3; }
  // The scanner skin given for clearing the stage; empty for none, absent beyond the table.
  const std::optional<std::string>& RewardingScannerSkinName() const { return _rewardingScannerSkinName; }
  // The cart skin given for clearing the stage; empty for none, absent beyond the table.
  const std::optional<std::string>& RewardingCartSkinName() const { return _rewardingCartSkinName; }

  // True for a stage with a VIP customer.
  bool IsVIP() const;
  // Which of its day's non-VIP stages this is, over their count (0 of n for a VIP stage).
  Fraction DailyHumanCountFraction() const { return _dailyHumanCountFraction; }
  // Progress towards the next skin-rewarding stage.
  const std::optional<Fraction>& ScannerSkinRewardProgression() const {
    return _scannerSkinRewardProgression;
  }
  // Coins of the daily reward: paid at the stage that completes its day, else 0.
  std::int32_t DailyRewardAmount() const;

  // Set by the derivation pass over the whole table.
  void SetDailyHumanCountFraction(Fraction fraction) { _dailyHumanCountFraction = fraction; }
  // Set by the derivation pass over the whole table.
  void SetScannerSkinRewardProgression(Fraction fraction) { _scannerSkinRewardProgression = fraction; }

 private:
  std::int32_t _id;
  std::int32_t _day;
  Enums::MiniGameStateType _miniGame;
  std::optional<std::string> _miniGameParameters;
  std::int32_t _pay1;
  std::int32_t _pay2;
  std::int32_t _pay3;
  std::optional<std::string> _rewardingScannerSkinName;
  std::optional<std::string> _rewardingCartSkinName;
  Fraction _dailyHumanCountFraction;
  std::optional<Fraction> _scannerSkinRewardProgression;
};

}  // namespace Brindle::Schemas
