#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Schemas/SkinTemplateNames.h"

namespace engine::store {
class KeyValueStore;
}

namespace Brindle::Managers {

class MasterDataManager;

// Everything the game remembers between launches, each value a reactive property whose name is its
// key in the scene's engine::store::KeyValueStore. On first use a property is loaded (or given its
// default), an out-of-range stored value is corrected once, and every value is written back as it
// changes.
class PlayerPrefsManager : public Common::ReactiveBehaviourBase {
 public:
  template <class T>
  using Property = std::shared_ptr<engine::rx::ReactiveProperty<T>>;

  // The largest stage counter a stored value may hold.
  static constexpr std::int32_t MaxStageCount = 1073741823;

  // Master data groups and maximum levels; set by the scene author.
  engine::Required<MasterDataManager> masterDataManager{this, "masterDataManager"};
  // The scanner and cart templates a stored skin choice may name; set by the scene author.
  Schemas::SkinTemplateNames skinTemplateNames;

  // Seconds between interstitial ads, one of Values::InterstitialAdIntervalGroups.
  Property<std::int32_t> InterstitialAdInterval();
  // The player's master data group, drawn by weight at the first launch.
  Property<std::string> MasterDataName();
  // The current stage number, from 1.
  Property<std::int32_t> StageCount();
  // The player's coins.
  Property<std::int32_t> CoinCount();
  // The scanner skin worn.
  Property<std::string> ScannerSkinName();
  // The scanner skins owned, comma-separated in the order of acquisition.
  Property<std::string> AcquiredScannerSkinNames();
  // The cart skin worn.
  Property<std::string> CartSkinName();
  // The cart skins owned, comma-separated in the order of acquisition.
  Property<std::string> AcquiredCartSkinNames();
  // The interior upgrade levels, 0 for the starting look.
  Property<std::int32_t> WallpaperLevel();
  Property<std::int32_t> DecorLevel();
  Property<std::int32_t> GoodsLevel();
  // Per track, the level last reached by watching a rewarded ad; -1 before the first.
  Property<std::int32_t> LastBoughtWallpaperLevelByRewardedAd();
  Property<std::int32_t> LastBoughtDecorLevelByRewardedAd();
  Property<std::int32_t> LastBoughtGoodsLevelByRewardedAd();

  // Appends scannerName to the owned scanner skins.
  void AddAcquiredScannerSkin(std::string_view scannerName);
  // Appends cartName to the owned cart skins.
  void AddAcquiredCartSkin(std::string_view cartName);
  // Stores stageCount as the counter the next launch starts from, while this launch's StageCount keeps
  // its value until the flow moves on; a stage whose pay is granted is thus not replayed after a quit.
  void StoreSettledStageCount(std::int32_t stageCount);
  // Adds amount (negative to spend) to the stored coins, held at the int range instead of wrapping.
  void AddCoins(std::int64_t amount);

  // Erases the store when it carries no version marker (a fresh install), then stores the marker
  // "v" + appVersion. Values already read in this start are stored again after the erase, so what a
  // first launch drew before the reset (its master data group) is kept.
  void ResetPlayerPrefsIfVersionIncorrect(std::string_view appVersion);

  // min when value <= min, value when it is below max, else max.
  static std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max);

 private:
  // The persisted property under key: loaded, or made from defaultProducer when the key is absent;
  // then corrected once by correction, when given.
  template <class T>
  Property<T> LazyPPRP(std::string_view key, const std::function<T()>& defaultProducer,
                       const std::function<T(const T&)>& correction = {});
  template <class T>
  Property<T> LazyPPRP(std::string_view key, T defaultValue,
                       const std::function<T(const T&)>& correction = {}) {
    return LazyPPRP<T>(key, std::function<T()>([defaultValue] { return defaultValue; }), correction);
  }

  engine::store::KeyValueStore& Store() const;
  MasterDataManager& RequiredMasterDataManager() const;
  std::string DrawMasterDataName() const;

  // Writes each property made so far to the store again.
  std::vector<std::function<void()>> _storeAgain;
};

}  // namespace Brindle::Managers
