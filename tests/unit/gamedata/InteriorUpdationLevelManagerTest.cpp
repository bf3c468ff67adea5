/*
 * Exercises three upgrade tracks: what the next level costs, which ways of paying are open and
 * what a purchase changes. Each test runs on a started launch with a small hand-made price table,
 * sets coins or levels through the observable values and reads the derived costs and flags back at
 * once. Purchases go through the Update methods, whose argument is true for the ad route and false
 * for coins, and callbacks collect the reported purchases in a list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "GameDataScene.h"
#include "StoredPrefs.h"
#include "TestTables.h"
#include "support/TempDir.h"

namespace gamedata {
namespace {

// Track, level, cost, paid with coins.
using Report = std::tuple<std::string, std::int32_t, std::int32_t, bool>;

// Wallpaper levels 0..2, decor 0..3, goods 0..1.
class InteriorUpdationLevelManagerTest : public ::testing::Test {
 protected:
  InteriorUpdationLevelManagerTest() {
    // The three callbacks have the same signature, so their order alone, wallpaper then decor then
    // goods, ties a report to its track; two swapped entries would still compile.
    interior.analytics = {
        [this](std::int32_t level, std::int32_t cost, bool coins) {
          reports.emplace_back("wallpaper", level, cost, coins);
        },
        [this](std::int32_t level, std::int32_t cost, bool coins) {
          reports.emplace_back("decor", level, cost, coins);
        },
        [this](std::int32_t level, std::int32_t cost, bool coins) {
          reports.emplace_back("goods", level, cost, coins);
        },
    };
    launch.Frame();
  }

  void SetCoins(std::int32_t coins) { interior.CoinCount()->SetValue(coins); }
  std::int32_t Coins() { return interior.CoinCount()->Value(); }

  // Comes before launch so that the store inside the folder is closed before the folder's own
  // object is destroyed.
  testsupport::TempDir save;
  // In the three cost lists an entry's index is the level it buys: going from decor level 0 to 1
  // costs entry 1, which is 50. Entry 0 belongs to the starting level.
  GameDataScene launch{
      save.Path(), OnlyGroup(MakeGroup("MasterDataT", {{1}}, {0, 100, 250}, {0, 50, 120, 200}, {0, 300}))};
  Brindle::Managers::InteriorUpdationLevelManager& interior = *launch.interior;
  std::vector<Report> reports;
};

TEST_F(InteriorUpdationLevelManagerTest, TheFirstAffordableUpgradeIsOfferedOnceOnly) {
  // 60 coins cover the decor price of 50 but not 100 or 300. The purchase leaves 10, and from then
  // on the first-time flag stays down, even when 10000 coins cover all three next prices.
  SetCoins(60);
  EXPECT_TRUE(interior.CanBuyDecorByCoin()->Value());
  EXPECT_FALSE(interior.CanBuyWallpaperByCoin()->Value());
  EXPECT_FALSE(interior.CanBuyGoodsByCoin()->Value());
  EXPECT_TRUE(interior.CanBuyAnyByCoin()->Value());
  EXPECT_TRUE(interior.CanBuyAnyByCoinFirstTime()->Value());
  interior.UpdateDecor(false);
  EXPECT_EQ(interior.DecorLevel()->Value(), 1);
  EXPECT_EQ(Coins(), 10);
  EXPECT_FALSE(interior.CanBuyAnyByCoinFirstTime()->Value());
  SetCoins(10000);
  EXPECT_TRUE(interior.CanBuyAnyByCoin()->Value());
  EXPECT_FALSE(interior.CanBuyAnyByCoinFirstTime()->Value());
}

TEST_F(InteriorUpdationLevelManagerTest, CostsFollowTheLevelUpToTheMaximum) {
  EXPECT_EQ(interior.WallpaperCost()->Value(), 100);
  interior.WallpaperLevel()->SetValue(1);
  EXPECT_EQ(interior.WallpaperCost()->Value(), 250);
  interior.WallpaperLevel()->SetValue(2);
  EXPECT_EQ(interior.WallpaperCost()->Value(), std::nullopt);
  EXPECT_EQ(interior.DecorCost()->Value(), 50);
  EXPECT_EQ(interior.GoodsCost()->Value(), 300);
}

TEST_F(InteriorUpdationLevelManagerTest, ATrackAtItsMaximumOffersNothingAndIgnoresPurchases) {
  interior.GoodsLevel()->SetValue(1);
  SetCoins(5000);
  EXPECT_EQ(interior.GoodsCost()->Value(), std::nullopt);
  EXPECT_FALSE(interior.CanBuyGoodsByCoin()->Value());
  EXPECT_FALSE(interior.CanBuyGoodsByRewardedAd()->Value());
  EXPECT_FALSE(interior.CanBuyGoodsAnyway()->Value());
  interior.UpdateGoods(false);
  interior.UpdateGoods(true);
  EXPECT_EQ(interior.GoodsLevel()->Value(), 1);
  EXPECT_EQ(Coins(), 5000);
}

TEST_F(InteriorUpdationLevelManagerTest, AnAdPurchaseClosesTheAdRouteUntilACoinPurchaseMovesPastIt) {
  EXPECT_TRUE(interior.CanBuyDecorByRewardedAd()->Value());
  EXPECT_TRUE(interior.CanBuyDecorAnyway()->Value());
  interior.UpdateDecor(true);
  EXPECT_EQ(interior.DecorLevel()->Value(), 1);
  EXPECT_EQ(interior.LastBoughtDecorLevelByRewardedAd()->Value(), 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(interior.CanBuyDecorByRewardedAd()->Value());
  EXPECT_FALSE(interior.CanBuyDecorAnyway()->Value());
  interior.UpdateDecor(true);
  EXPECT_EQ(interior.DecorLevel()->Value(), 1) << "a closed route buys nothing";
  // The ad route is shut while the level equals the last one bought by ad, here 1. Buying level 2
  // for 120 coins leaves that mark at 1, so the route opens again.
  SetCoins(120);
  interior.UpdateDecor(false);
  EXPECT_EQ(interior.DecorLevel()->Value(), 2);
  EXPECT_EQ(Coins(), 0) << "exactly enough coins leave none";
  EXPECT_TRUE(interior.CanBuyDecorByRewardedAd()->Value());
}

TEST_F(InteriorUpdationLevelManagerTest, CoinsReachingThePriceCloseTheAdRoute) {
  EXPECT_TRUE(interior.CanBuyWallpaperByRewardedAd()->Value());
  EXPECT_FALSE(interior.CanBuyWallpaperByCoin()->Value());
  SetCoins(100);
  EXPECT_TRUE(interior.CanBuyWallpaperByCoin()->Value());
  EXPECT_FALSE(interior.CanBuyWallpaperByRewardedAd()->Value());
  EXPECT_TRUE(interior.CanBuyWallpaperAnyway()->Value());
  // The price itself counts as enough, so 100 coins close the ad route and 99 open it again.
  SetCoins(99);
  EXPECT_TRUE(interior.CanBuyWallpaperByRewardedAd()->Value());
}

TEST_F(InteriorUpdationLevelManagerTest, PayingWithCoinsWhileOnlyTheAdRouteIsOpenStillCharges) {
  interior.UpdateWallpaper(false);
  EXPECT_EQ(interior.WallpaperLevel()->Value(), 1);
  EXPECT_EQ(Coins(), -100);
}

TEST_F(InteriorUpdationLevelManagerTest, PurchasesReportHowTheyWerePaidAndLevelsGoBackInRange) {
  SetCoins(50);
  interior.UpdateDecor(false);
  // The report carries the price of 100 although an ad paid for it; false in the last field tells
  // that no coins were spent.
  interior.UpdateWallpaper(true);
  interior.UpdateWallpaper(true);  // the ad route is closed now: nothing bought, nothing reported
  EXPECT_THAT(reports,
              testing::ElementsAre(Report{"decor", 1, 50, true}, Report{"wallpaper", 1, 100, false}));
  reports.clear();
  // Levels set directly are limited to the table, 7 to 2 and -3 to 0, and the database file holds
  // the limited value while the launch is still running.
  interior.WallpaperLevel()->SetValue(7);
  EXPECT_EQ(interior.WallpaperLevel()->Value(), 2);
  EXPECT_EQ(ReadStored(save.Path() / "player.db", "WallpaperLevel"), (StoredValue{"2", "integer"}));
  interior.GoodsLevel()->SetValue(-3);
  EXPECT_EQ(interior.GoodsLevel()->Value(), 0);
  EXPECT_EQ(ReadStored(save.Path() / "player.db", "GoodsLevel"), (StoredValue{"0", "integer"}));
  EXPECT_THAT(reports, testing::IsEmpty()) << "only purchases are reported";
}

}  // namespace
}  // namespace gamedata
