/*
 * Loads, corrects and saves the player's lasting values as reactive properties backed by the
 * scene's key-value store. An accessor hands its key, default and optional correction to LazyPPRP,
 * which reads the value, subscribes the write-back and then corrects. Level corrections ask the
 * master data manager for maxima, and that manager reads MasterDataName from here, so the two call
 * into each other. LazyPPRP also collects a rewrite for each property, which the version reset
 * runs after an erase.
 */
#include "game/Managers/PlayerPrefsManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/Common/Utils/WalkersAliasMethod.h"
#include "game/Constants/Values.h"
#include "game/Managers/MasterDataManager.h"

namespace Brindle::Managers {

namespace {

using Constants::Values;

// These overloads let LazyPPRP choose the store call by T, so a property of another type needs its
// own Read and Write.
std::int32_t Read(const engine::store::KeyValueStore& store, std::string_view key, std::int32_t fallback) {
  return store.GetInt(key, fallback);
}
std::string Read(const engine::store::KeyValueStore& store, std::string_view key,
                 const std::string& fallback) {
  return store.GetString(key, fallback);
}
void Write(engine::store::KeyValueStore& store, std::string_view key, std::int32_t value) {
  store.SetInt(key, value);
}
void Write(engine::store::KeyValueStore& store, std::string_view key, const std::string& value) {
  store.SetString(key, value);
}

std::int32_t RandomInterstitialAdInterval() {
  const std::vector<std::int32_t>& groups = Values::InterstitialAdIntervalGroups();
  // The size itself is passed as the upper bound, so the index is valid only because Range leaves
  // that bound out.
  return groups[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(groups.size())))];
}

}  // namespace

// The lambdas below capture defaultProducer and correction by reference, so those two may be used
// only while this call runs. The write-back and the rewrite outlive it and hold copies.
template <class T>
PlayerPrefsManager::Property<T> PlayerPrefsManager::LazyPPRP(std::string_view key,
                                                             const std::function<T()>& defaultProducer,
                                                             const std::function<T(const T&)>& correction) {
  // The default is produced before the store is asked, so a random default is drawn even when a
  // stored value then replaces it.
  return LazyRPInit<T>(
      key, [this, key, &defaultProducer] { return Read(Store(), key, defaultProducer()); }, {},
      [this, key, &correction](const Property<T>& property) {
        engine::store::KeyValueStore* store = &Store();
        const std::string storedKey(key);
        // Write-through: the first call stores the loaded value (the default on a fresh install).
        AddDisposable(
            property->Subscribe([store, storedKey](const T& value) { Write(*store, storedKey, value); }));
        // An erase changes the store but no property, so the subscription would not fire; the
        // reset needs this separate way to write the current value.
        _storeAgain.emplace_back(
            [store, storedKey, property] { Write(*store, storedKey, property->Value()); });
        // Comes after the subscription so that the corrected value is stored too. Values set later
        // do not pass through it.
        if (correction) property->SetValue(correction(property->Value()));
      });
}

PlayerPrefsManager::Property<std::int32_t> PlayerPrefsManager::InterstitialAdInterval() {
  return LazyPPRP<std::int32_t>(
      "InterstitialAdInterval", std::function<std::int32_t()>(RandomInterstitialAdInterval),
      [](const std::int32_t& value) {
        const std::vector<std::int32_t>& groups = Values::InterstitialAdIntervalGroups();
        // An interval still in the list is kept; one that is no longer there is replaced by a new
        // draw.
        if (std::find(groups.begin(), groups.end(), value) != groups.end()) return value;
        return RandomInterstitialAdInterval();
      });
}

PlayerPrefsManager::Property<std::string> PlayerPrefsManager::MasterDataName() {
  return LazyPPRP<std::string>("MasterDataName",
                               std::function<std::string()>([this] { return DrawMasterDataName(); }),
                               [this](const std::string& name) {
                                 // Searches the plain list of groups, because CurrentMasterData
                                 // reads this very property and would lead back here.
                                 for (const auto& group : RequiredMasterDataManager().MasterDataGroups()) {
                                   if (group.MasterData->Name() == name) return name;
                                 }
                                 return DrawMasterDataName();
                               });
}

PlayerPrefsManager::Property<std::int32_t> PlayerPrefsManager::StageCount() {
  // A stored 0 becomes 1, which matters because LookUpStage throws for numbers below 1.
  return LazyPPRP<std::int32_t>("StageCount", 1,
                                [](const std::int32_t& value) { return Clamp(value, 1, MaxStageCount); });
}

PlayerPrefsManager::Property<std::int32_t> PlayerPrefsManager::CoinCount() {
  return LazyPPRP<std::int32_t>("CoinCount", 0);
}

PlayerPrefsManager::Property<std::string> PlayerPrefsManager::ScannerSkinName() {
  return LazyPPRP<std::string>(
      "ScannerSkinName", std::string("ScannerNormal"), [this](const std::string& name) {
        return skinTemplateNames.Scanner.contains(name) ? name : std::string("ScannerNormal");
      });
}

PlayerPrefsManager::Property<std::string> PlayerPrefsManager::AcquiredScannerSkinNames() {
  return LazyPPRP<std::string>("AcquiredScannerSkinNames", std::string("ScannerNormal"));
}

PlayerPrefsManager::Property<std::string> PlayerPrefsManager::CartSkinName() {
  return LazyPPRP<std::string>("CartSkinName", std::string("Cart0"), [this](const std::string& name) {
    return skinTemplateNames.Cart.contains(name) ? name : std::string("Cart0");
  });
}

PlayerPrefsManager::Property<std::string> PlayerPrefsManager::AcquiredCartSkinNames() {
  return LazyPPRP<std::string>("AcquiredCartSkinNames", std::string("Cart0"));
}

PlayerPrefsManager::Property<std::int32_t> PlayerPrefsManager::WallpaperLevel() {
  return LazyPPRP<std::int32_t>("WallpaperLevel", 0, [this](const std::int32_t& value) {
    // The maximum depends on the current group, so the first use of a level also loads
    // MasterDataName.
    return Clamp(value, 0, RequiredMasterDataManager().MaxWallpaperLevel());
  });
}

PlayerPrefsManager::Property<std::int32_t> PlayerPrefsManager::DecorLevel() {
  return LazyPPRP<std::int32_t>("DecorLevel", 0, [this](const std::int32_t& value) {
    return Clamp(value, 0, RequiredMasterDataManager().MaxDecorLevel());
  });
}

PlayerPrefsManager::Property<std::int32_t> PlayerPrefsManager::GoodsLevel() {
  return LazyPPRP<std::int32_t>("GoodsLevel", 0, [this](const std::int32_t& value) {
    return Clamp(value, 0, RequiredMasterDataManager().MaxGoodsLevel());
  });
}

PlayerPrefsManager::Property<std::int32_t> PlayerPrefsManager::LastBoughtWallpaperLevelByRewardedAd() {
  // The lower bound is -1 because 0 is a real level and would read as one reached by an ad.
  return LazyPPRP<std::int32_t>("LastBoughtWallpaperLevelByRewardedAd", -1,
                                [this](const std::int32_t& value) {
                                  return Clamp(value, -1, RequiredMasterDataManager().MaxWallpaperLevel());
                                });
}

PlayerPrefsManager::Property<std::int32_t> PlayerPrefsManager::LastBoughtDecorLevelByRewardedAd() {
  return LazyPPRP<std::int32_t>("LastBoughtDecorLevelByRewardedAd", -1, [this](const std::int32_t& value) {
    return Clamp(value, -1, RequiredMasterDataManager().MaxDecorLevel());
  });
}

PlayerPrefsManager::Property<std::int32_t> PlayerPrefsManager::LastBoughtGoodsLevelByRewardedAd() {
  return LazyPPRP<std::int32_t>("LastBoughtGoodsLevelByRewardedAd", -1, [this](const std::int32_t& value) {
    return Clamp(value, -1, RequiredMasterDataManager().MaxGoodsLevel());
  });
}

void PlayerPrefsManager::AddAcquiredScannerSkin(std::string_view scannerName) {
  const Property<std::string> names = AcquiredScannerSkinNames();
  // Adding B to "A" gives "A,B". The list is not searched first, so a name added twice appears
  // twice, and a name must not contain a comma.
  names->SetValue(names->Value() + "," + std::string(scannerName));
}

void PlayerPrefsManager::AddAcquiredCartSkin(std::string_view cartName) {
  const Property<std::string> names = AcquiredCartSkinNames();
  names->SetValue(names->Value() + "," + std::string(cartName));
}

void PlayerPrefsManager::StoreSettledStageCount(std::int32_t stageCount) {
  // Writes under the property's own key but leaves the property alone, so subscribers see no
  // change. The next new value set on StageCount overwrites this one.
  Write(Store(), "StageCount", Clamp(stageCount, 1, MaxStageCount));
}

void PlayerPrefsManager::AddCoins(std::int64_t amount) {
  const Property<std::int32_t> coins = CoinCount();
  // The sum is 64-bit and can pass the int range before it is clamped: 2147483000 plus 1000 gives
  // 2147483647. Zero is no floor, so spending 8 of 5 coins leaves -3.
  const std::int64_t sum =
      std::clamp<std::int64_t>(coins->Value() + amount, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max());
  coins->SetValue(static_cast<std::int32_t>(sum));
}

void PlayerPrefsManager::ResetPlayerPrefsIfVersionIncorrect(std::string_view appVersion) {
  engine::store::KeyValueStore& store = Store();
  // Only the presence of a marker counts; a store marked by another version keeps its data and
  // gets the new marker.
  if (store.GetString("Version", "").empty()) {
    // The erase must come first: values rewritten earlier would be lost, and so would the marker,
    // making the next start erase again.
    store.DeleteAll();
    for (const auto& storeAgain : _storeAgain) storeAgain();
  }
  store.SetString("Version", "v" + std::string(appVersion));
}

std::int32_t PlayerPrefsManager::Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
  if (value <= min) return min;
  if (value < max) return value;
  return max;
}

engine::store::KeyValueStore& PlayerPrefsManager::Store() const {
  return GetScene().Locate<engine::store::KeyValueStore>();
}

MasterDataManager& PlayerPrefsManager::RequiredMasterDataManager() const {
  // Reports a missing reference by name at the first draw or level correction that needs it.
  if (!masterDataManager) throw std::logic_error("PlayerPrefsManager: masterDataManager is not set.");
  return *masterDataManager;
}

std::string PlayerPrefsManager::DrawMasterDataName() const {
  std::vector<std::pair<float, std::string>> weighted;
  for (const auto& group : RequiredMasterDataManager().MasterDataGroups())
    weighted.emplace_back(group.Weight, group.MasterData->Name());
  // A group's chance is its weight over the sum, so weights 1 and 3 give 25% and 75%.
  return Common::Utils::WalkersAliasMethod<std::string>(std::move(weighted)).Get();
}

}  // namespace Brindle::Managers
