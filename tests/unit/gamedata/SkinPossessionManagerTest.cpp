/*
 * Checks how skin ownership and rewarded-ad claims follow the stage tables and the saved prefs.
 * Each fixture test starts on its own temporary save with ten hand-built stages, changes state
 * through the skin manager or the stage count in the prefs, and reads the outcome back. The split
 * test needs no launch, because it calls a static function on plain strings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "GameDataScene.h"
#include "TestTables.h"
#include "support/TempDir.h"

namespace gamedata {
namespace {

using Brindle::Managers::SkinPossessionManager;
using Names = SkinPossessionManager::SkinNames;

// Ten stages; stage 5 rewards a scanner skin and stage 8 a cart skin.
std::shared_ptr<const Brindle::Schemas::MasterData> TenStages() {
  return MakeGroup(
      "MasterDataT",
      {{1}, {1}, {1}, {1}, {2, false, "ScannerBlue"}, {2}, {2}, {2, false, "", "CartRed"}, {3}, {3}}, {0},
      {0}, {0});
}

// Member order matters: launch is built from the path of save, and skins refers into launch, so
// save is created first and destroyed last.
class SkinPossessionManagerTest : public ::testing::Test {
 protected:
  testsupport::TempDir save;
  GameDataScene launch{save.Path(), OnlyGroup(TenStages())};
  SkinPossessionManager& skins = *launch.skins;
};

TEST_F(SkinPossessionManagerTest, AFreshInstallOwnsTheDefaultSkins) {
  EXPECT_EQ(skins.AcquiredScannerSkinNames()->Value(), (Names{"ScannerNormal"}));
  EXPECT_EQ(skins.AcquiredCartSkinNames()->Value(), (Names{"Cart0"}));
  EXPECT_TRUE(skins.IsAcquiredScannerSkin("ScannerNormal"));
  EXPECT_TRUE(skins.IsAcquiredCartSkin("Cart0"));
  EXPECT_FALSE(skins.IsAcquiredScannerSkin("ScannerBlue"));
  EXPECT_FALSE(skins.IsAcquiredScannerSkin(""));
}

TEST(SkinListSplitTest, EveryCommaSeparatesANameAndDuplicatesCountOnce) {
  EXPECT_EQ(SkinPossessionManager::Split("ScannerNormal"), (Names{"ScannerNormal"}));
  EXPECT_EQ(SkinPossessionManager::Split("Cart0,CartRed,CartRed"), (Names{"Cart0", "CartRed"}));
  // Even an empty text gives one piece, the empty name, and a trailing comma adds one more.
  EXPECT_EQ(SkinPossessionManager::Split(""), (Names{""}));
  EXPECT_EQ(SkinPossessionManager::Split("Cart0,,CartRed"), (Names{"Cart0", "", "CartRed"}));
  EXPECT_EQ(SkinPossessionManager::Split("Cart0,"), (Names{"Cart0", ""}));
}

TEST_F(SkinPossessionManagerTest, AnAddedSkinIsOwnedAtOnce) {
  skins.AddAcquiredCartSkin("CartRed");
  EXPECT_TRUE(skins.IsAcquiredCartSkin("CartRed"));
  // The stored form is one comma-joined string with the new name after the default.
  EXPECT_EQ(launch.prefs->AcquiredCartSkinNames()->Value(), "Cart0,CartRed");
  skins.AddAcquiredScannerSkin("");
  EXPECT_TRUE(skins.IsAcquiredScannerSkin("")) << "an empty piece is the empty name";
}

TEST_F(SkinPossessionManagerTest, ASkinCanBeClaimedByAdFromItsRewardStageUntilItIsOwned) {
  // The three properties are fetched once and reread after each change, so they have to follow the
  // prefs and the owned skins live.
  const auto scanner = skins.CanClaimAnyScannerSkinByRewardedAd();
  const auto cart = skins.CanClaimAnyCartSkinByRewardedAd();
  const auto any = skins.CanClaimAnySkinByRewardedAd();
  EXPECT_FALSE(any->Value());
  launch.prefs->StageCount()->SetValue(4);
  EXPECT_FALSE(any->Value());
  launch.prefs->StageCount()->SetValue(5);
  EXPECT_TRUE(scanner->Value());
  EXPECT_FALSE(cart->Value());
  EXPECT_TRUE(any->Value());
  skins.AddAcquiredScannerSkin("ScannerBlue");
  EXPECT_FALSE(scanner->Value());
  EXPECT_FALSE(any->Value());
  // Nine is past reward stage 8 and the cart skin is still on offer: reaching the stage opens the
  // claim, and owning the skin closes it.
  launch.prefs->StageCount()->SetValue(9);
  EXPECT_TRUE(cart->Value());
  skins.AddAcquiredCartSkin("CartRed");
  EXPECT_FALSE(any->Value());
}

}  // namespace
}  // namespace gamedata
