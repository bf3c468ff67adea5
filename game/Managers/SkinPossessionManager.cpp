/*
 * Derives the owned skins and the claimable flags from the stored comma-separated lists and the
 * stage counter. Each property is a chain on top of the stored values: list to set, set and stage
 * count to one flag per skin type, and both flags to a combined one. Adding a skin writes only to
 * the store, and the sets and flags follow from there.
 */
#include "game/Managers/SkinPossessionManager.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/rx/CombineLatest.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::Managers {

namespace {

using SkinStages = std::vector<MasterDataManager::SkinStage>;

// Some skin rewarded at or before stageCount is not among owned.
bool AnyClaimable(const SkinStages& skinStages, const SkinPossessionManager::SkinNames& owned,
                  std::int32_t stageCount) {
  // The stage bound is inclusive: at stage count 10 an unowned skin of stage 10 counts, one of
  // stage 11 does not.
  for (const auto& [stage, name] : skinStages) {
    if (stage <= stageCount && !owned.contains(name)) return true;
  }
  return false;
}

}  // namespace

SkinPossessionManager::ReadOnly<SkinPossessionManager::SkinNames>
SkinPossessionManager::AcquiredScannerSkinNames() {
  return LazyRORPFrom<SkinNames>("AcquiredScannerSkinNames", [this] {
    return Prefs().AcquiredScannerSkinNames()->AsObservable().Select(
        [](const std::string& stored) { return Split(stored); });
  });
}

SkinPossessionManager::ReadOnly<SkinPossessionManager::SkinNames>
SkinPossessionManager::AcquiredCartSkinNames() {
  return LazyRORPFrom<SkinNames>("AcquiredCartSkinNames", [this] {
    return Prefs().AcquiredCartSkinNames()->AsObservable().Select(
        [](const std::string& stored) { return Split(stored); });
  });
}

SkinPossessionManager::ReadOnly<bool> SkinPossessionManager::CanClaimAnyScannerSkinByRewardedAd() {
  return LazyRORPFrom<bool>("CanClaimAnyScannerSkinByRewardedAd", [this] {
    // The skin stages are copied into the lambda when the source is built, while the owned set and
    // the stage count stay live inputs.
    return engine::rx::CombineLatest(
        AcquiredScannerSkinNames()->AsObservable(), Prefs().StageCount()->AsObservable(),
        [skinStages = MasterData().AllScannerSkinNames()](const SkinNames& owned, std::int32_t stageCount) {
          return AnyClaimable(skinStages, owned, stageCount);
        });
  });
}

SkinPossessionManager::ReadOnly<bool> SkinPossessionManager::CanClaimAnyCartSkinByRewardedAd() {
  return LazyRORPFrom<bool>("CanClaimAnyCartSkinByRewardedAd", [this] {
    return engine::rx::CombineLatest(
        AcquiredCartSkinNames()->AsObservable(), Prefs().StageCount()->AsObservable(),
        [skinStages = MasterData().AllCartSkinNames()](const SkinNames& owned, std::int32_t stageCount) {
          return AnyClaimable(skinStages, owned, stageCount);
        });
  });
}

SkinPossessionManager::ReadOnly<bool> SkinPossessionManager::CanClaimAnySkinByRewardedAd() {
  return LazyRORPFrom<bool>("CanClaimAnySkinByRewardedAd", [this] {
    // Built from the two flags above, so asking for it first also creates them and the sets they
    // need.
    return engine::rx::CombineLatest(CanClaimAnyScannerSkinByRewardedAd()->AsObservable(),
                                     CanClaimAnyCartSkinByRewardedAd()->AsObservable(),
                                     [](bool scanner, bool cart) { return scanner || cart; });
  });
}

bool SkinPossessionManager::IsAcquiredScannerSkin(std::string_view scannerSkinName) {
  // The set's transparent comparison lets the view be looked up without making a string.
  return AcquiredScannerSkinNames()->Value().contains(scannerSkinName);
}

bool SkinPossessionManager::IsAcquiredCartSkin(std::string_view cartSkinName) {
  return AcquiredCartSkinNames()->Value().contains(cartSkinName);
}

void SkinPossessionManager::AddAcquiredScannerSkin(std::string_view scannerSkinName) {
  // The set is not touched here; it changes when the stored list it is derived from does.
  Prefs().AddAcquiredScannerSkin(scannerSkinName);
}

void SkinPossessionManager::AddAcquiredCartSkin(std::string_view cartSkinName) {
  Prefs().AddAcquiredCartSkin(cartSkinName);
}

// "a,,b,a" gives three names: the empty one, "a" and "b", since the set drops repeats. The result
// holds at least one name, because a text without a comma is itself a piece.
SkinPossessionManager::SkinNames SkinPossessionManager::Split(std::string_view storedList) {
  SkinNames names;
  for (;;) {
    const std::size_t comma = storedList.find(',');
    // Without a comma the position is npos, and substr then takes the whole rest as the last
    // piece.
    names.emplace(storedList.substr(0, comma));
    if (comma == std::string_view::npos) return names;
    storedList.remove_prefix(comma + 1);
  }
}

// Throws when the reference is unset, so a scene mistake surfaces at the first use of a skin
// method.
PlayerPrefsManager& SkinPossessionManager::Prefs() const {
  if (!playerPrefsManager) throw std::logic_error("SkinPossessionManager: playerPrefsManager is not set.");
  return *playerPrefsManager;
}

MasterDataManager& SkinPossessionManager::MasterData() const {
  if (!masterDataManager) throw std::logic_error("SkinPossessionManager: masterDataManager is not set.");
  return *masterDataManager;
}

}  // namespace Brindle::Managers
