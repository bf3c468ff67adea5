/*
 * Builds a stage either from an authored row or from values worked out for a stage past the table,
 * then answers two questions from its fields. An authored stage starts with a default day fraction
 * and no skin progress. The derivation pass has to set these before DailyRewardAmount is read,
 * because that amount depends on the fraction.
 */
#include "game/Schemas/StageMasterDataSchema.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/Constants/Values.h"
#include "game/MiniGames/MiniGameModuleTable.h"

namespace Brindle::Schemas {

// Nothing is stored for this: the answer rests on the mini-game alone, so stages with the same
// mini-game agree.
bool StageMasterDataSchema::IsVIP() const {
  return MiniGames::MiniGameModuleTable::IsVIP(_miniGame);
}

StageMasterDataSchema::StageMasterDataSchema(std::int32_t id, std::int32_t day,
                                             Enums::MiniGameStateType miniGame,
                                             std::string miniGameParameters, std::int32_t pay1,
                                             std::int32_t pay2, std::int32_t pay3,
                                             std::string rewardingScannerSkinName,
                                             std::string rewardingCartSkinName)
    : _id(id),
      _day(day),
      _miniGame(miniGame),
      _miniGameParameters(std::move(miniGameParameters)),
      _pay1(pay1),
      _pay2(pay2),
      _pay3(pay3),
      _rewardingScannerSkinName(std::move(rewardingScannerSkinName)),
      _rewardingCartSkinName(std::move(rewardingCartSkinName)) {}

// The parameter text and both skin names stay nullopt here, which readers can tell apart from the
// empty string of an authored row.
StageMasterDataSchema::StageMasterDataSchema(std::int32_t id, std::int32_t day,
                                             Enums::MiniGameStateType miniGame,
                                             Fraction dailyHumanCountFraction,
                                             std::optional<Fraction> scannerSkinRewardProgression,
                                             std::int32_t pay1, std::int32_t pay2, std::int32_t pay3)
    : _id(id),
      _day(day),
      _miniGame(miniGame),
      _pay1(pay1),
      _pay2(pay2),
      _pay3(pay3),
      _dailyHumanCountFraction(dailyHumanCountFraction),
      _scannerSkinRewardProgression(scannerSkinRewardProgression) {}

std::int32_t StageMasterDataSchema::DailyRewardAmount() const {
  // Only a complete fraction pays: 2 of 5 gives 0, and so does the 0 of n of a VIP stage.
  if (!_dailyHumanCountFraction.Is1()) return 0;
  // Stage numbers beyond the table reach 2^30, so the product is held at the int range.
  const std::int64_t amount = static_cast<std::int64_t>(_id) * Constants::Values::DailyRewardAmountMultiplier;
  // The limit is applied in 64 bits, before the cast: 2^30 times 2 is 2^31, one more than an int32
  // can hold.
  return static_cast<std::int32_t>(std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Brindle::Schemas
