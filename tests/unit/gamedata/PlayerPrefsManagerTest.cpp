/*
 * Checks how PlayerPrefsManager loads, corrects and stores the player's values. Tests may write
 * raw values to the store first, then launch a GameDataScene on the same directory, read or change
 * properties, and compare the result with what the store file holds. A property loads its key on
 * first use, falls back to a default or a corrected value, and writes that back; later changes go
 * straight to the store. Tests that need an earlier run use a nested scope or Prestore, so that
 * one run's handles are gone before the next launch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameDataScene.h"
#include "StoredPrefs.h"
#include "TestTables.h"
#include "engine/core/Rng.h"
#include "game/Common/Utils/WalkersAliasMethod.h"
#include "support/TempDir.h"

namespace gamedata {
namespace {

using Brindle::Managers::PlayerPrefsManager;

// Gives each test its own store file. The launch is left to the test body, because many tests must
// fill the store before the managers see it.
class PlayerPrefsManagerTest : public ::testing::Test {
 protected:
  // Must name the same file that the scene opens in this directory; otherwise prestored values
  // would be ignored and ReadStored would look at another store.
  std::filesystem::path StoreFile() const { return save.Path() / "player.db"; }
  // Stores the given values before a launch, as an earlier run would have left them.
  void Prestore(const std::function<void(engine::store::KeyValueStore&)>& write) {
    // The opened handle is a temporary that lives until the callback returns, so the callback must
    // not keep the reference it is given.
    write(*engine::store::KeyValueStore::Open(StoreFile()));
  }

  testsupport::TempDir save;
};

TEST_F(PlayerPrefsManagerTest, FreshInstallGivesTheDefaultsAndStoresEachOnFirstUse) {
  GameDataScene launch(save.Path(), AuthoredGroups());
  PlayerPrefsManager& prefs = *launch.prefs;
  // The readers are lambdas, so no property is touched while the list is built. Calling one is the
  // first use of its key, which the check for an absent key depends on.
  const std::vector<std::pair<std::string, std::function<std::int32_t()>>> ints = {
      {"InterstitialAdInterval", [&] { return prefs.InterstitialAdInterval()->Value(); }},
      {"StageCount", [&] { return prefs.StageCount()->Value(); }},
      {"CoinCount", [&] { return prefs.CoinCount()->Value(); }},
      {"WallpaperLevel", [&] { return prefs.WallpaperLevel()->Value(); }},
      {"DecorLevel", [&] { return prefs.DecorLevel()->Value(); }},
      {"GoodsLevel", [&] { return prefs.GoodsLevel()->Value(); }},
      {"LastBoughtWallpaperLevelByRewardedAd",
       [&] { return prefs.LastBoughtWallpaperLevelByRewardedAd()->Value(); }},
      {"LastBoughtDecorLevelByRewardedAd", [&] { return prefs.LastBoughtDecorLevelByRewardedAd()->Value(); }},
      {"LastBoughtGoodsLevelByRewardedAd", [&] { return prefs.LastBoughtGoodsLevelByRewardedAd()->Value(); }},
  };
  // Matched to the list above by position, so both must change together. The last three start at
  // -1 and not 0, which keeps 0 free as a real level.
  const std::vector<std::int32_t> expectedInts = {10, 1, 0, 0, 0, 0, -1, -1, -1};
  for (std::size_t i = 0; i < ints.size(); ++i) {
    const auto& [key, read] = ints[i];
    // Has to run before read(), since reading the property is what stores the default.
    EXPECT_EQ(ReadStored(StoreFile(), key), std::nullopt) << key << " is stored before its first use";
    EXPECT_EQ(read(), expectedInts[i]) << key;
    EXPECT_EQ(ReadStored(StoreFile(), key), (StoredValue{std::to_string(expectedInts[i]), "integer"})) << key;
  }
  const std::vector<std::pair<std::string, std::function<std::string()>>> strings = {
      {"ScannerSkinName", [&] { return prefs.ScannerSkinName()->Value(); }},
      {"AcquiredScannerSkinNames", [&] { return prefs.AcquiredScannerSkinNames()->Value(); }},
      {"CartSkinName", [&] { return prefs.CartSkinName()->Value(); }},
      {"AcquiredCartSkinNames", [&] { return prefs.AcquiredCartSkinNames()->Value(); }},
  };
  const std::vector<std::string> expectedStrings = {"ScannerNormal", "ScannerNormal", "Cart0", "Cart0"};
  for (std::size_t i = 0; i < strings.size(); ++i) {
    const auto& [key, read] = strings[i];
    EXPECT_EQ(read(), expectedStrings[i]) << key;
    EXPECT_EQ(ReadStored(StoreFile(), key), (StoredValue{expectedStrings[i], "text"})) << key;
  }
  const std::string group = prefs.MasterDataName()->Value();
  // The group is drawn at random by weight on a fresh install, so the test can only require one of
  // the authored names and then check that the store holds the same one.
  EXPECT_THAT(group, testing::AnyOf("MasterDataM", "MasterDataN", "MasterDataO"));
  EXPECT_EQ(ReadStored(StoreFile(), "MasterDataName"), (StoredValue{group, "text"}));
}

TEST_F(PlayerPrefsManagerTest, EveryPropertyIsMadeOnceAndWritesEachChangeThrough) {
  GameDataScene launch(save.Path(), AuthoredGroups());
  // Compares the property objects, not their values: two calls must give the same one, or
  // subscribers and writers could end up on different copies.
  EXPECT_EQ(launch.prefs->CoinCount(), launch.prefs->CoinCount());
  // A negative balance is stored as it is; coins are not held to a range.
  launch.prefs->CoinCount()->SetValue(-40);
  EXPECT_EQ(ReadStored(StoreFile(), "CoinCount"), (StoredValue{"-40", "integer"}));
  launch.prefs->CartSkinName()->SetValue("CartRed");
  EXPECT_EQ(ReadStored(StoreFile(), "CartSkinName"), (StoredValue{"CartRed", "text"}));
}

// One stored integer and the value expected after loading. The key must be one of those in the
// test's reader map, as an unknown one makes at() throw.
struct IntCorrectionCase {
  std::string key;
  std::int32_t stored;
  std::int32_t loaded;
};

class IntCorrectionTest : public PlayerPrefsManagerTest,
                          public ::testing::WithParamInterface<IntCorrectionCase> {};

TEST_P(IntCorrectionTest, AStoredValueOutOfRangeIsCorrectedAndWrittenBack) {
  // The three price lists have different lengths, giving maxima 3, 2 and 4, so a level held to the
  // wrong list's range gives a wrong result.
  const IntCorrectionCase& c = GetParam();
  // A one-group table with wallpaper levels 0..3, decor 0..2 and goods 0..4.
  auto group = MakeGroup("MasterDataT", {{1}}, {0, 10, 20, 30}, {0, 10, 20}, {0, 10, 20, 30, 40});
  // Written before the launch, because the correction happens when the manager loads the value.
  Prestore([&](engine::store::KeyValueStore& store) { store.SetInt(c.key, c.stored); });
  GameDataScene launch(save.Path(), OnlyGroup(group));
  PlayerPrefsManager& prefs = *launch.prefs;
  const std::map<std::string, std::function<std::int32_t()>> read = {
      {"InterstitialAdInterval", [&] { return prefs.InterstitialAdInterval()->Value(); }},
      {"StageCount", [&] { return prefs.StageCount()->Value(); }},
      {"CoinCount", [&] { return prefs.CoinCount()->Value(); }},
      {"WallpaperLevel", [&] { return prefs.WallpaperLevel()->Value(); }},
      {"DecorLevel", [&] { return prefs.DecorLevel()->Value(); }},
      {"GoodsLevel", [&] { return prefs.GoodsLevel()->Value(); }},
      {"LastBoughtWallpaperLevelByRewardedAd",
       [&] { return prefs.LastBoughtWallpaperLevelByRewardedAd()->Value(); }},
      {"LastBoughtDecorLevelByRewardedAd", [&] { return prefs.LastBoughtDecorLevelByRewardedAd()->Value(); }},
      {"LastBoughtGoodsLevelByRewardedAd", [&] { return prefs.LastBoughtGoodsLevelByRewardedAd()->Value(); }},
  };
  // The property is read before the store is inspected, so that the corrected value has been
  // loaded and written back by then.
  EXPECT_EQ(read.at(c.key)(), c.loaded);
  EXPECT_EQ(ReadStored(StoreFile(), c.key), (StoredValue{std::to_string(c.loaded), "integer"}));
}

// Levels are held to 0 up to the table's maximum, and the last bought levels to -1 up to it: a
// stored 4 for wallpaper becomes 3, and -5 becomes -1. The stage counter is held to 1 up to
// 1073741823 and not to the table's length, so 57 stays although the table has one stage. An
// interval of 30 becomes 10, and coins keep any sign.
INSTANTIATE_TEST_SUITE_P(
    Corrections, IntCorrectionTest,
    ::testing::Values(IntCorrectionCase{"StageCount", 0, 1}, IntCorrectionCase{"StageCount", -7, 1},
                      IntCorrectionCase{"StageCount", 57, 57},
                      IntCorrectionCase{"StageCount", 1073741823, 1073741823},
                      IntCorrectionCase{"StageCount", 2000000000, 1073741823},
                      IntCorrectionCase{"InterstitialAdInterval", 30, 10},
                      IntCorrectionCase{"InterstitialAdInterval", 10, 10},
                      IntCorrectionCase{"CoinCount", -500, -500}, IntCorrectionCase{"WallpaperLevel", 9, 3},
                      IntCorrectionCase{"WallpaperLevel", -2, 0}, IntCorrectionCase{"WallpaperLevel", 2, 2},
                      IntCorrectionCase{"DecorLevel", 3, 2}, IntCorrectionCase{"GoodsLevel", 5, 4},
                      IntCorrectionCase{"GoodsLevel", 4, 4},
                      IntCorrectionCase{"LastBoughtWallpaperLevelByRewardedAd", -5, -1},
                      IntCorrectionCase{"LastBoughtWallpaperLevelByRewardedAd", 4, 3},
                      IntCorrectionCase{"LastBoughtDecorLevelByRewardedAd", 7, 2},
                      IntCorrectionCase{"LastBoughtGoodsLevelByRewardedAd", 0, 0}),
    [](const auto& info) {
      // A minus sign is not allowed in a GoogleTest parameter name, so -7 turns into
      // StageCount_minus7. Names must also be unique, so two cases may not share both key and
      // stored value.
      return info.param.key + "_" +
             (info.param.stored < 0 ? "minus" + std::to_string(-info.param.stored)
                                    : std::to_string(info.param.stored));
    });

TEST_F(PlayerPrefsManagerTest, StoredNamesThatNoTemplateOrGroupCarriesAreReplaced) {
  Prestore([](engine::store::KeyValueStore& store) {
    store.SetString("ScannerSkinName", "ScannerPink");
    store.SetString("CartSkinName", "CartSquare");
    store.SetString("MasterDataName", "MasterDataZ");
  });
  GameDataScene launch(save.Path(), AuthoredGroups());
  EXPECT_EQ(launch.prefs->ScannerSkinName()->Value(), "ScannerNormal");
  EXPECT_EQ(launch.prefs->CartSkinName()->Value(), "Cart0");
  EXPECT_THAT(launch.prefs->MasterDataName()->Value(),
              testing::AnyOf("MasterDataM", "MasterDataN", "MasterDataO"));
  // The replacement must reach the store too, or the unknown name would still be there at the next
  // launch.
  EXPECT_EQ(ReadStored(StoreFile(), "ScannerSkinName"), (StoredValue{"ScannerNormal", "text"}));
  EXPECT_EQ(ReadStored(StoreFile(), "MasterDataName"),
            (StoredValue{launch.prefs->MasterDataName()->Value(), "text"}));
}

TEST_F(PlayerPrefsManagerTest, StoredNamesThatExistAreKept) {
  Prestore([](engine::store::KeyValueStore& store) {
    // These are not the defaults, so a manager that wrongly fell back would give ScannerNormal and
    // Cart0 and be noticed.
    store.SetString("ScannerSkinName", "ScannerGold");
    store.SetString("CartSkinName", "CartHover");
    store.SetString("MasterDataName", "MasterDataO");
  });
  GameDataScene launch(save.Path(), AuthoredGroups());
  EXPECT_EQ(launch.prefs->ScannerSkinName()->Value(), "ScannerGold");
  EXPECT_EQ(launch.prefs->CartSkinName()->Value(), "CartHover");
  EXPECT_EQ(launch.prefs->MasterDataName()->Value(), "MasterDataO");
}

TEST_F(PlayerPrefsManagerTest, AcquiredSkinsAreAppendedAfterAComma) {
  GameDataScene launch(save.Path(), AuthoredGroups());
  // Nothing has read the cart list yet, so the default Cart0 must be loaded first and the new name
  // added behind it.
  launch.prefs->AddAcquiredCartSkin("CartRed");
  EXPECT_EQ(ReadStored(StoreFile(), "AcquiredCartSkinNames"), (StoredValue{"Cart0,CartRed", "text"}));
  launch.prefs->AddAcquiredScannerSkin("ScannerBlue");
  // Adding the same skin again is not filtered out: the name appears twice in the list, so code
  // that reads it has to accept duplicates.
  launch.prefs->AddAcquiredScannerSkin("ScannerBlue");
  EXPECT_EQ(launch.prefs->AcquiredScannerSkinNames()->Value(), "ScannerNormal,ScannerBlue,ScannerBlue");
}

TEST(PlayerPrefsManagerClampTest, HoldsValuesToTheRange) {
  // Both ends of the range are inclusive: 0 and 5 come back unchanged, and only values outside
  // move to the nearer end.
  EXPECT_EQ(PlayerPrefsManager::Clamp(-3, 0, 5), 0);
  EXPECT_EQ(PlayerPrefsManager::Clamp(0, 0, 5), 0);
  EXPECT_EQ(PlayerPrefsManager::Clamp(4, 0, 5), 4);
  EXPECT_EQ(PlayerPrefsManager::Clamp(5, 0, 5), 5);
  EXPECT_EQ(PlayerPrefsManager::Clamp(9, 0, 5), 5);
}

TEST_F(PlayerPrefsManagerTest, TheVersionResetErasesAFreshInstallOnceAndThenKeepsEverything) {
  {
    // A store with a coin count but no Version key. CoinCount is not read before the reset, so its
    // old value exists only in the store and goes when the keys are erased.
    Prestore([](engine::store::KeyValueStore& store) { store.SetInt("CoinCount", 900); });
    GameDataScene launch(save.Path(), AuthoredGroups());
    launch.prefs->ResetPlayerPrefsIfVersionIncorrect("1.0.0");
    EXPECT_EQ(ReadStored(StoreFile(), "CoinCount"), std::nullopt) << "keys of an unmarked store are erased";
    EXPECT_EQ(ReadStored(StoreFile(), "Version"), (StoredValue{"v1.0.0", "text"}));
    // Set after the reset, so this value belongs to a store that already carries a version marker.
    launch.prefs->CoinCount()->SetValue(250);
  }
  {
    // The inner scope has ended the first launch, so this one must take its values from the store
    // file and not from objects in memory.
    GameDataScene launch(save.Path(), AuthoredGroups());
    launch.prefs->ResetPlayerPrefsIfVersionIncorrect("2.0.0");
    // Only the presence of a marker protects the values, not a matching version: v1.0.0 against
    // 2.0.0 keeps the coins and just rewrites the marker.
    EXPECT_EQ(launch.prefs->CoinCount()->Value(), 250) << "a later version erases nothing";
    EXPECT_EQ(ReadStored(StoreFile(), "Version"), (StoredValue{"v2.0.0", "text"}));
  }
}

TEST_F(PlayerPrefsManagerTest, AnEmptyVersionMarkerCountsAsMissing) {
  Prestore([](engine::store::KeyValueStore& store) {
    store.SetString("Version", "");
    store.SetInt("CoinCount", 900);
  });
  GameDataScene launch(save.Path(), AuthoredGroups());
  launch.prefs->ResetPlayerPrefsIfVersionIncorrect("1.0.0");
  EXPECT_EQ(ReadStored(StoreFile(), "CoinCount"), std::nullopt);
}

// The name a fresh weighted draw gives right after seeding the run's random source with seed.
std::string FreshDraw(std::uint64_t seed) {
  // Takes the names and weights from AuthoredGroups in their own order, since the same seed can
  // pick another name when the entries are ordered differently.
  std::vector<std::pair<float, std::string>> weighted;
  for (const auto& group : AuthoredGroups()) weighted.emplace_back(group.Weight, group.MasterData->Name());
  // Reseeds the shared random source and then draws from it, so a caller that needs a known state
  // afterwards must seed again.
  engine::Random::Seed(seed);
  return Brindle::Common::Utils::WalkersAliasMethod<std::string>(weighted).Get();
}

TEST_F(PlayerPrefsManagerTest, TheGroupDrawnAtTheFirstLaunchIsKeptAtTheSecond) {
  std::string firstGroup;
  std::int32_t firstInterval = 0;
  {
    // A fixed seed makes the first draw, and with it the whole test, repeatable.
    engine::Random::Seed(1);
    GameDataScene launch(save.Path(), AuthoredGroups());
    // The start sequence: read both values for analytics, then the version reset.
    firstInterval = launch.prefs->InterstitialAdInterval()->Value();
    firstGroup = launch.prefs->MasterDataName()->Value();
    // The store has no version marker yet, so this call takes the erasing path. The group and the
    // interval were read before it, and both must still be in the store afterwards, or the next
    // launch would draw again.
    launch.prefs->ResetPlayerPrefsIfVersionIncorrect("1.0.0");
    EXPECT_EQ(ReadStored(StoreFile(), "MasterDataName"), (StoredValue{firstGroup, "text"}));
    EXPECT_EQ(ReadStored(StoreFile(), "InterstitialAdInterval"),
              (StoredValue{std::to_string(firstInterval), "integer"}));
    EXPECT_EQ(launch.masterData->CurrentMasterData()->Name(), firstGroup);
  }
  // A seed under which a new draw would pick another group, so a lost name would show.
  std::uint64_t secondSeed = 2;
  while (FreshDraw(secondSeed + 1000) == firstGroup) ++secondSeed;
  // The search loop has used up random numbers from this source, so the chosen seed must be set
  // again for the launch to start from the state that was tested.
  engine::Random::Seed(secondSeed + 1000);
  GameDataScene launch(save.Path(), AuthoredGroups());
  EXPECT_EQ(launch.prefs->MasterDataName()->Value(), firstGroup);
  // The marker from the first launch is now present, so this second reset must leave the stored
  // group alone.
  launch.prefs->ResetPlayerPrefsIfVersionIncorrect("1.0.0");
  EXPECT_EQ(launch.masterData->CurrentMasterData()->Name(), firstGroup);
  EXPECT_EQ(ReadStored(StoreFile(), "MasterDataName"), (StoredValue{firstGroup, "text"}));
}

}  // namespace
}  // namespace gamedata
