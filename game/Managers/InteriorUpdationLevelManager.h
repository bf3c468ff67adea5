#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/rx/IReadOnlyReactiveProperty.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/InteriorUpdationAnalytics.h"
#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::Managers {

class MasterDataManager;

// The three interior upgrade tracks (wallpaper, decor, goods): the price of each next level, whether
// it can be bought with coins or had for a rewarded ad, and the purchase, which reports itself.
// Levels set out of range are put back by a watch.
class InteriorUpdationLevelManager : public Common::ReactiveBehaviourBase {
 public:
  template <class T>
  using ReadOnly = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>>;
  using Level = PlayerPrefsManager::Property<std::int32_t>;

  // The persisted state; set by the scene author.
  engine::Required<PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  // The upgrade tables; set by the scene author.
  engine::Required<MasterDataManager> masterDataManager{this, "masterDataManager"};
  // Where upgrades are reported; set by the scene author.
  InteriorUpdationAnalytics analytics;

  // The highest level of each track.
  std::int32_t MaxWallpaperLevel();
  std::int32_t MaxDecorLevel();
  std::int32_t MaxGoodsLevel();
  // The stored coin count, levels and levels last bought by ad (the store's own properties).
  Level CoinCount();
  Level WallpaperLevel();
  Level DecorLevel();
  Level GoodsLevel();
  Level LastBoughtWallpaperLevelByRewardedAd();
  Level LastBoughtDecorLevelByRewardedAd();
  Level LastBoughtGoodsLevelByRewardedAd();

  // The price of the next level; none at the maximum.
  ReadOnly<std::optional<std::int32_t>> WallpaperCost();
  ReadOnly<std::optional<std::int32_t>> DecorCost();
  ReadOnly<std::optional<std::int32_t>> GoodsCost();
  // The next level exists and the coins pay for it.
  ReadOnly<bool> CanBuyWallpaperByCoin();
  ReadOnly<bool> CanBuyDecorByCoin();
  ReadOnly<bool> CanBuyGoodsByCoin();
  // Some track can be bought with coins.
  ReadOnly<bool> CanBuyAnyByCoin();
  // Some track can be bought with coins and nothing has been bought yet.
  ReadOnly<bool> CanBuyAnyByCoinFirstTime();
  // The next level may be had for a rewarded ad: the coins do not pay for it, it exists, and the
  // current level was not itself reached by an ad.
  ReadOnly<bool> CanBuyWallpaperByRewardedAd();
  ReadOnly<bool> CanBuyDecorByRewardedAd();
  ReadOnly<bool> CanBuyGoodsByRewardedAd();
  // The next level can be had one way or the other.
  ReadOnly<bool> CanBuyWallpaperAnyway();
  ReadOnly<bool> CanBuyDecorAnyway();
  ReadOnly<bool> CanBuyGoodsAnyway();

  // Buys the next level: for its cost in coins, or, when byRewardedAd, for a watched ad. Ignored
  // while neither way is open or the track is at its maximum.
  void UpdateWallpaper(bool byRewardedAd);
  void UpdateDecor(bool byRewardedAd);
  void UpdateGoods(bool byRewardedAd);

 protected:
  // Starts keeping the levels in range.
  void Start() override;

 private:
  // One track's inputs and the names of its derived properties.
  struct Track {
    std::string_view CostName;
    std::string_view ByCoinName;
    std::string_view ByRewardedAdName;
    std::string_view AnywayName;
    Level Current;
    Level LastBoughtByRewardedAd;
    std::int32_t MaxLevel;
    std::vector<std::int32_t> Costs;  // entry L: the price of reaching level L
  };

  const Track& WallpaperTrack();
  const Track& DecorTrack();
  const Track& GoodsTrack();
  const Track& TrackOf(std::string_view name, const std::function<Track()>& make);

  ReadOnly<std::optional<std::int32_t>> CostOf(const Track& track);
  ReadOnly<bool> ByCoinOf(const Track& track);
  ReadOnly<bool> ByRewardedAdOf(const Track& track);
  ReadOnly<bool> AnywayOf(const Track& track);
  // Buys as the Update operations say and reports the level bought.
  void BuyNextLevel(const Track& track, bool byRewardedAd, const InteriorUpdationAnalytics::Report& report);
  // Puts every later level outside [0, maximum] back in range.
  void KeepInRange(const Track& track);

  PlayerPrefsManager& Prefs() const;
  MasterDataManager& MasterData() const;
};

}  // namespace Brindle::Managers
