/*
 * Sells upgrade levels on three parallel tracks, wallpaper, decor and goods, under one shared set
 * of rules. Calls for a track pick its Track, a bundle of level properties, costs and property
 * names, and hand it to a generic helper. Prices and buying conditions are reactive properties
 * derived from the stored levels and coins, so a purchase that writes the store also refreshes
 * them. Start adds the subscriptions that bring changed levels back into range. Both manager
 * references must be set first, or the accessors throw.
 */
#include "game/Managers/InteriorUpdationLevelManager.h"

#include <stdexcept>
#include <utility>

#include "engine/rx/CombineLatest.h"
#include "game/Managers/MasterDataManager.h"

namespace Brindle::Managers {

namespace {

// Keeps the row order, so a cost's index is its row's position and a level number can serve as the
// index. No rows give an empty vector.
template <class Row>
std::vector<std::int32_t> CostsOf(const std::vector<Row>& rows) {
  std::vector<std::int32_t> costs;
  for (const Row& row : rows) costs.push_back(row.Cost);
  return costs;
}

}  // namespace

std::int32_t InteriorUpdationLevelManager::MaxWallpaperLevel() {
  return MasterData().MaxWallpaperLevel();
}
std::int32_t InteriorUpdationLevelManager::MaxDecorLevel() {
  return MasterData().MaxDecorLevel();
}
std::int32_t InteriorUpdationLevelManager::MaxGoodsLevel() {
  return MasterData().MaxGoodsLevel();
}

InteriorUpdationLevelManager::Level InteriorUpdationLevelManager::CoinCount() {
  return Prefs().CoinCount();
}
InteriorUpdationLevelManager::Level InteriorUpdationLevelManager::WallpaperLevel() {
  return Prefs().WallpaperLevel();
}
InteriorUpdationLevelManager::Level InteriorUpdationLevelManager::DecorLevel() {
  return Prefs().DecorLevel();
}
InteriorUpdationLevelManager::Level InteriorUpdationLevelManager::GoodsLevel() {
  return Prefs().GoodsLevel();
}
InteriorUpdationLevelManager::Level InteriorUpdationLevelManager::LastBoughtWallpaperLevelByRewardedAd() {
  return Prefs().LastBoughtWallpaperLevelByRewardedAd();
}
InteriorUpdationLevelManager::Level InteriorUpdationLevelManager::LastBoughtDecorLevelByRewardedAd() {
  return Prefs().LastBoughtDecorLevelByRewardedAd();
}
InteriorUpdationLevelManager::Level InteriorUpdationLevelManager::LastBoughtGoodsLevelByRewardedAd() {
  return Prefs().LastBoughtGoodsLevelByRewardedAd();
}

InteriorUpdationLevelManager::ReadOnly<std::optional<std::int32_t>>
InteriorUpdationLevelManager::WallpaperCost() {
  return CostOf(WallpaperTrack());
}
InteriorUpdationLevelManager::ReadOnly<std::optional<std::int32_t>>
InteriorUpdationLevelManager::DecorCost() {
  return CostOf(DecorTrack());
}
InteriorUpdationLevelManager::ReadOnly<std::optional<std::int32_t>>
InteriorUpdationLevelManager::GoodsCost() {
  return CostOf(GoodsTrack());
}

InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyWallpaperByCoin() {
  return ByCoinOf(WallpaperTrack());
}
InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyDecorByCoin() {
  return ByCoinOf(DecorTrack());
}
InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyGoodsByCoin() {
  return ByCoinOf(GoodsTrack());
}

// Combines the three coin conditions instead of comparing prices again, so the price rule stays in
// ByCoinOf. Rewarded ads do not count here.
InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyAnyByCoin() {
  return LazyRORPFrom<bool>("CanBuyAnyByCoin", [this] {
    return engine::rx::CombineLatest(
        CanBuyWallpaperByCoin()->AsObservable(), CanBuyDecorByCoin()->AsObservable(),
        CanBuyGoodsByCoin()->AsObservable(),
        [](bool wallpaper, bool decor, bool goods) { return wallpaper || decor || goods; });
  });
}

InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyAnyByCoinFirstTime() {
  return LazyRORPFrom<bool>("CanBuyAnyByCoinFirstTime", [this] {
    return engine::rx::CombineLatest(
        WallpaperLevel()->AsObservable(), DecorLevel()->AsObservable(), GoodsLevel()->AsObservable(),
        CanBuyAnyByCoin()->AsObservable(),
        [](std::int32_t wallpaper, std::int32_t decor, std::int32_t goods, bool any) {
          // One upgrade on any track ends this for good unless the levels return to 0: levels 0,
          // 0, 0 with one affordable cost give true, levels 1, 0, 0 give false whatever the coins.
          return wallpaper == 0 && decor == 0 && goods == 0 && any;
        });
  });
}

InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyWallpaperByRewardedAd() {
  return ByRewardedAdOf(WallpaperTrack());
}
InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyDecorByRewardedAd() {
  return ByRewardedAdOf(DecorTrack());
}
InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyGoodsByRewardedAd() {
  return ByRewardedAdOf(GoodsTrack());
}

InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyWallpaperAnyway() {
  return AnywayOf(WallpaperTrack());
}
InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyDecorAnyway() {
  return AnywayOf(DecorTrack());
}
InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::CanBuyGoodsAnyway() {
  return AnywayOf(GoodsTrack());
}

void InteriorUpdationLevelManager::UpdateWallpaper(bool byRewardedAd) {
  BuyNextLevel(WallpaperTrack(), byRewardedAd, analytics.UpdateWallpaper);
}
void InteriorUpdationLevelManager::UpdateDecor(bool byRewardedAd) {
  BuyNextLevel(DecorTrack(), byRewardedAd, analytics.UpdateDecor);
}
void InteriorUpdationLevelManager::UpdateGoods(bool byRewardedAd) {
  BuyNextLevel(GoodsTrack(), byRewardedAd, analytics.UpdateGoods);
}

// Building the tracks needs both managers, so an unset one throws here at the latest, not at the
// first purchase.
void InteriorUpdationLevelManager::Start() {
  KeepInRange(WallpaperTrack());
  KeepInRange(DecorTrack());
  KeepInRange(GoodsTrack());
}

const InteriorUpdationLevelManager::Track& InteriorUpdationLevelManager::WallpaperTrack() {
  return TrackOf("WallpaperTrack", [this] {
    // Values match fields by position. The current level and the last ad-bought level share a
    // type, so swapping them would still compile. The four names must stay distinct across tracks
    // because they identify the lazily made properties.
    return Track{"WallpaperCost",
                 "CanBuyWallpaperByCoin",
                 "CanBuyWallpaperByRewardedAd",
                 "CanBuyWallpaperAnyway",
                 WallpaperLevel(),
                 LastBoughtWallpaperLevelByRewardedAd(),
                 MaxWallpaperLevel(),
                 CostsOf(MasterData().WallpaperUpdation())};
  });
}

const InteriorUpdationLevelManager::Track& InteriorUpdationLevelManager::DecorTrack() {
  return TrackOf("DecorTrack", [this] {
    return Track{"DecorCost",
                 "CanBuyDecorByCoin",
                 "CanBuyDecorByRewardedAd",
                 "CanBuyDecorAnyway",
                 DecorLevel(),
                 LastBoughtDecorLevelByRewardedAd(),
                 MaxDecorLevel(),
                 CostsOf(MasterData().DecorUpdation())};
  });
}

const InteriorUpdationLevelManager::Track& InteriorUpdationLevelManager::GoodsTrack() {
  return TrackOf("GoodsTrack", [this] {
    return Track{"GoodsCost",
                 "CanBuyGoodsByCoin",
                 "CanBuyGoodsByRewardedAd",
                 "CanBuyGoodsAnyway",
                 GoodsLevel(),
                 LastBoughtGoodsLevelByRewardedAd(),
                 MaxGoodsLevel(),
                 CostsOf(MasterData().GoodsUpdation())};
  });
}

// The returned reference outlives this call, so it depends on Lazy keeping the shared pointer
// under the given name. Each track therefore needs its own name.
const InteriorUpdationLevelManager::Track& InteriorUpdationLevelManager::TrackOf(
    std::string_view name, const std::function<Track()>& make) {
  using Shared = std::shared_ptr<const Track>;
  return *Lazy<Shared>(name, [&make] { return std::make_shared<const Track>(make()); });
}

InteriorUpdationLevelManager::ReadOnly<std::optional<std::int32_t>> InteriorUpdationLevelManager::CostOf(
    const Track& track) {
  return LazyRORPFrom<std::optional<std::int32_t>>(track.CostName, [&track] {
    return track.Current->AsObservable().Select(
        [maxLevel = track.MaxLevel,
         costs = track.Costs](const std::int32_t& level) -> std::optional<std::int32_t> {
          // At the top level there is no next price, which callers see as an empty optional, not
          // as a cost of zero.
          if (level >= maxLevel) return std::nullopt;
          // Entry level + 1 is the price of reaching the next level: at level 2 the cost is entry
          // 3. The at() call throws if the cost table is shorter than the maximum level requires.
          return costs.at(static_cast<std::size_t>(level + 1));
        });
  });
}

InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::ByCoinOf(const Track& track) {
  return LazyRORPFrom<bool>(track.ByCoinName, [this, &track] {
    return engine::rx::CombineLatest(
        CoinCount()->AsObservable(), track.Current->AsObservable(),
        [maxLevel = track.MaxLevel, costs = track.Costs](std::int32_t coins, std::int32_t level) {
          // The level test comes first so that no price is looked up at the maximum. Coins equal
          // to the cost are enough: for a cost of 80, 80 passes and 79 does not.
          return level < maxLevel && coins >= costs.at(static_cast<std::size_t>(level + 1));
        });
  });
}

InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::ByRewardedAdOf(
    const Track& track) {
  return LazyRORPFrom<bool>(track.ByRewardedAdName, [this, &track] {
    return engine::rx::CombineLatest(
        track.Current->AsObservable(), track.LastBoughtByRewardedAd->AsObservable(),
        ByCoinOf(track)->AsObservable(),
        [maxLevel = track.MaxLevel](std::int32_t level, std::int32_t lastBoughtByRewardedAd, bool byCoin) {
          // An ad is offered only when coins fall short, and not twice in a row. After an ad
          // raises level 2 to 3, both numbers are 3 and the offer closes until a coin purchase
          // makes the level 4.
          return level != lastBoughtByRewardedAd && !byCoin && level < maxLevel;
        });
  });
}

InteriorUpdationLevelManager::ReadOnly<bool> InteriorUpdationLevelManager::AnywayOf(const Track& track) {
  return LazyRORPFrom<bool>(track.AnywayName, [this, &track] {
    return engine::rx::CombineLatest(ByCoinOf(track)->AsObservable(), ByRewardedAdOf(track)->AsObservable(),
                                     [](bool byCoin, bool byRewardedAd) { return byCoin || byRewardedAd; });
  });
}

void InteriorUpdationLevelManager::BuyNextLevel(const Track& track, bool byRewardedAd,
                                                const InteriorUpdationAnalytics::Report& report) {
  // When neither route is open, nothing is changed or reported.
  if (!AnywayOf(track)->Value()) return;
  // Must be read before the level is raised, since the property then moves on to the following
  // level's price.
  const std::optional<std::int32_t> cost = CostOf(track)->Value();
  if (!cost) return;
  // Example for level 2, cost 300 and 500 coins: paying with coins gives level 3, 200 coins and a
  // report of 3, 300, true. Through an ad the coins stay at 500 and the report ends in false.
  track.Current->SetValue(track.Current->Value() + 1);
  if (byRewardedAd) {
    // Records the level just reached, which is what ByRewardedAdOf compares to block a second ad
    // in succession.
    track.LastBoughtByRewardedAd->SetValue(track.Current->Value());
  } else {
    // Widened before negating, so that the sign change cannot overflow 32 bits.
    Prefs().AddCoins(-static_cast<std::int64_t>(*cost));
  }
  // A level granted by an ad took no coins, so it is no coin sink.
  if (report) report(track.Current->Value(), *cost, !byRewardedAd);
}

void InteriorUpdationLevelManager::KeepInRange(const Track& track) {
  // A weak pointer, because a strong one held by the property's own subscription would form a
  // cycle that keeps the property alive.
  std::weak_ptr<engine::rx::ReactiveProperty<std::int32_t>> level = track.Current;
  // Skip(1) passes over the first value delivered, so only later changes are checked.
  AddDisposable(track.Current->AsObservable().Skip(1).Subscribe(
      [level, maxLevel = track.MaxLevel](const std::int32_t& value) {
        const auto property = level.lock();
        if (!property) return;
        if (value > maxLevel) {
          // Setting the value notifies this handler again, but the corrected value is in range, so
          // it stops there. With a maximum of 5, writing 7 leads to 5 and then to no further
          // write.
          property->SetValue(maxLevel);
        } else if (value < 0) {
          property->SetValue(0);
        }
      }));
}

// Turns an unset reference into an exception naming the field, instead of a null dereference
// further on.
PlayerPrefsManager& InteriorUpdationLevelManager::Prefs() const {
  if (!playerPrefsManager)
    throw std::logic_error("InteriorUpdationLevelManager: playerPrefsManager is not set.");
  return *playerPrefsManager;
}

MasterDataManager& InteriorUpdationLevelManager::MasterData() const {
  if (!masterDataManager)
    throw std::logic_error("InteriorUpdationLevelManager: masterDataManager is not set.");
  return *masterDataManager;
}

}  // namespace Brindle::Managers
