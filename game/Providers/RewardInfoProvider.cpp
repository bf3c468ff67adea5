/*
 * Derives what the current stage pays out, coins or a new skin, as reactive values. CurrentBasis
 * pairs the stage with a snapshot of the owned skin names, and the CanEarn values are computed
 * from that pair; CoinRewardAmount builds in turn on CanEarnCoinReward. The snapshot is renewed
 * when the stage changes or OnStageStarted is called, not when a skin is acquired, so a skin won
 * in between does not alter the rewards already on offer. ScannerSkinRewardProgression follows the
 * stage alone.
 */
#include "game/Providers/RewardInfoProvider.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/Constants/Values.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Managers/SkinPossessionManager.h"

namespace Brindle::Providers {

namespace {

using Managers::MasterDataManager;
using SkinNames = Managers::SkinPossessionManager::SkinNames;

// An absent name (a stage beyond the table) is never owned.
bool IsOwned(const SkinNames& owned, const std::optional<std::string>& name) {
  // For an absent name both this and RewardsNewSkin are false, so such a stage gives neither a
  // skin nor coins in place of one.
  return name && owned.contains(*name);
}

// The stage rewards a skin that is not owned.
bool RewardsNewSkin(const SkinNames& owned, const std::optional<std::string>& name) {
  return name && !name->empty() && !owned.contains(*name);
}

}  // namespace

RewardInfoProvider::ReadOnly<std::optional<Common::Structs::Fraction>>
RewardInfoProvider::ScannerSkinRewardProgression() {
  return LazyRORPFrom<std::optional<Common::Structs::Fraction>>("ScannerSkinRewardProgression", [this] {
    return MasterData().CurrentStage()->AsObservable().Select(
        [](const MasterDataManager::StageRecord& stage) { return stage->ScannerSkinRewardProgression(); });
  });
}

RewardInfoProvider::ReadOnly<bool> RewardInfoProvider::CanEarnCoinReward() {
  return LazyRORPFrom<bool>("CanEarnCoinReward", [this] {
    return CurrentBasis()->AsObservable().Select(
        [maxDay = MasterData().MaxDay(), stageTotal = MasterData().MaxStageNumber()](const Basis& basis) {
          const auto& stage = basis.stage;
          // Past the last day of the table, every fourth stage pays coins: with 40 stages in the
          // table these are IDs 42, 46, 50 and so on. Within the table coins stand in for a skin
          // the player already owns.
          const bool tipsBeyondTable = stage->Day() > maxDay && (stage->ID() - stageTotal) % 4 == 2;
          return tipsBeyondTable || IsOwned(basis.scanners, stage->RewardingScannerSkinName()) ||
                 IsOwned(basis.carts, stage->RewardingCartSkinName());
        });
  });
}

RewardInfoProvider::ReadOnly<std::int32_t> RewardInfoProvider::CoinRewardAmount() {
  return LazyRORPFrom<std::int32_t>("CoinRewardAmount", [this] {
    return CanEarnCoinReward()->AsObservable().Select(
        [stageCount = std::weak_ptr(Prefs().StageCount())](const bool& canEarn) -> std::int32_t {
          // The stage counter is held weakly, so this value does not keep it alive; once it is
          // gone the amount is 0, as when no coins can be earned.
          const auto stage = stageCount.lock();
          if (!canEarn || !stage) return 0;
          // Stage counters reach 2^30, so the product is held at the int range.
          const std::int64_t amount =
              static_cast<std::int64_t>(stage->Value()) * Constants::Values::RewardingCoinAmountMultiplier;
          return static_cast<std::int32_t>(
              std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max()));
        });
  });
}

RewardInfoProvider::ReadOnly<bool> RewardInfoProvider::CanEarnScannerSkinReward() {
  return LazyRORPFrom<bool>("CanEarnScannerSkinReward", [this] {
    return CurrentBasis()->AsObservable().Select([](const Basis& basis) {
      return RewardsNewSkin(basis.scanners, basis.stage->RewardingScannerSkinName());
    });
  });
}

RewardInfoProvider::ReadOnly<bool> RewardInfoProvider::CanEarnCartSkinReward() {
  return LazyRORPFrom<bool>("CanEarnCartSkinReward", [this] {
    return CurrentBasis()->AsObservable().Select(
        [](const Basis& basis) { return RewardsNewSkin(basis.carts, basis.stage->RewardingCartSkinName()); });
  });
}

void RewardInfoProvider::OnStageStarted() {
  const auto basis = CurrentBasis();
  // Keeps the stage and reads the owned names afresh, so a skin gained since the last snapshot now
  // turns its reward from a skin into coins. The stage is copied out of the old basis before the
  // new one replaces it.
  basis->SetValue(ReadBasis(basis->Value().stage));
}

std::shared_ptr<engine::rx::ReactiveProperty<RewardInfoProvider::Basis>> RewardInfoProvider::CurrentBasis() {
  return LazyRP<Basis>(
      "CurrentBasis", Basis{}, {}, [this](const std::shared_ptr<engine::rx::ReactiveProperty<Basis>>& basis) {
        // The current stage answers at once, so the basis is never without a stage.
        AddDisposable(MasterData().CurrentStage()->Subscribe(
            [this, weakBasis = std::weak_ptr(basis)](const MasterDataManager::StageRecord& stage) {
              if (const auto alive = weakBasis.lock()) alive->SetValue(ReadBasis(stage));
            }));
      });
}

RewardInfoProvider::Basis RewardInfoProvider::ReadBasis(MasterDataManager::StageRecord stage) {
  // The names are taken by their current value, not subscribed to, which is what makes the basis a
  // snapshot.
  return {std::move(stage), Skins().AcquiredScannerSkinNames()->Value(),
          Skins().AcquiredCartSkinNames()->Value()};
}

Managers::MasterDataManager& RewardInfoProvider::MasterData() const {
  // An unset manager raises an error naming the field at first use instead of a null dereference;
  // Prefs and Skins do the same.
  if (!masterDataManager) throw std::logic_error("RewardInfoProvider: masterDataManager is not set.");
  return *masterDataManager;
}

Managers::PlayerPrefsManager& RewardInfoProvider::Prefs() const {
  if (!playerPrefsManager) throw std::logic_error("RewardInfoProvider: playerPrefsManager is not set.");
  return *playerPrefsManager;
}

Managers::SkinPossessionManager& RewardInfoProvider::Skins() const {
  if (!skinPossessionManager) throw std::logic_error("RewardInfoProvider: skinPossessionManager is not set.");
  return *skinPossessionManager;
}

}  // namespace Brindle::Providers
