/*
 * Checks which reward the current stage offers: a scanner skin, a cart skin, coins or nothing.
 * Tests move the stage counter, add owned skins and announce stage starts, then read the
 * provider's properties. Ownership is looked at when the counter changes or a stage starts, not at
 * the moment a skin is added, so the order of these calls decides the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "GameDataScene.h"
#include "TestTables.h"
#include "support/TempDir.h"

namespace gamedata {
namespace {

using Brindle::Common::Structs::Fraction;

// Sixty stages, four a day; stage 5 rewards a scanner skin, stage 8 a cart skin, stage 9 another scanner.
std::shared_ptr<const Brindle::Schemas::MasterData> SixtyStages() {
  std::vector<StageRow> rows;
  // Integer division groups the stages by four: stages 1 to 4 give day 1, stage 5 gives day 2 and
  // stage 60 gives day 15.
  for (std::int32_t k = 1; k <= 60; ++k) rows.push_back({(k - 1) / 4 + 1});
  // Indexes are one below the stage number. Skin stages 8 and 9 are neighbours so that two coin
  // rewards can follow each other directly.
  rows[4].scanner = "ScannerBlue";
  rows[7].cart = "CartRed";
  rows[8].scanner = "ScannerGold";
  return MakeGroup("MasterDataT", rows, {0}, {0}, {0});
}

class RewardInfoProviderTest : public ::testing::Test {
 protected:
  // Moves the stored counter, which the provider's properties follow; no stage start is announced,
  // so tests that need one call OnStageStarted themselves.
  void GoTo(std::int32_t stage) { launch.prefs->StageCount()->SetValue(stage); }

  testsupport::TempDir save;
  GameDataScene launch{save.Path(), OnlyGroup(SixtyStages())};
  Brindle::Providers::RewardInfoProvider& rewards = *launch.rewards;
};

TEST_F(RewardInfoProviderTest, ASkinStageRewardsItsSkinWhileItIsNotOwned) {
  GoTo(5);
  EXPECT_TRUE(rewards.CanEarnScannerSkinReward()->Value());
  EXPECT_FALSE(rewards.CanEarnCartSkinReward()->Value());
  EXPECT_FALSE(rewards.CanEarnCoinReward()->Value());
  EXPECT_EQ(rewards.CoinRewardAmount()->Value(), 0);
  EXPECT_EQ(rewards.ScannerSkinRewardProgression()->Value(), (Fraction{5, 5}));
  GoTo(8);
  EXPECT_FALSE(rewards.CanEarnScannerSkinReward()->Value());
  EXPECT_TRUE(rewards.CanEarnCartSkinReward()->Value());
  // The count restarts after the scanner at stage 5, and a cart skin ends it as well: stages 6, 7
  // and 8 make 3/3.
  EXPECT_EQ(rewards.ScannerSkinRewardProgression()->Value(), (Fraction{3, 3}));
}

TEST_F(RewardInfoProviderTest, AStageWithoutSkinsWithinTheTableOffersNoCoins) {
  GoTo(3);
  EXPECT_FALSE(rewards.CanEarnCoinReward()->Value());
  EXPECT_FALSE(rewards.CanEarnScannerSkinReward()->Value());
  EXPECT_FALSE(rewards.CanEarnCartSkinReward()->Value());
  EXPECT_EQ(rewards.CoinRewardAmount()->Value(), 0);
}

TEST_F(RewardInfoProviderTest, AnOwnedStageSkinTurnsIntoCoins) {
  // Owned before the counter reaches stage 5, so the change of stage already sees it. The coins
  // are 1000 times the stage number.
  launch.skins->AddAcquiredScannerSkin("ScannerBlue");
  GoTo(5);
  EXPECT_FALSE(rewards.CanEarnScannerSkinReward()->Value());
  EXPECT_TRUE(rewards.CanEarnCoinReward()->Value());
  EXPECT_EQ(rewards.CoinRewardAmount()->Value(), 5000);
}

TEST_F(RewardInfoProviderTest, ASkinClaimedBeforeItsStageIsPlayedTurnsTheRewardIntoCoins) {
  GoTo(5);
  const auto coin = rewards.CanEarnCoinReward();
  const auto amount = rewards.CoinRewardAmount();
  const auto scanner = rewards.CanEarnScannerSkinReward();
  ASSERT_TRUE(scanner->Value());
  // Claimed by ad on the skin screen, then the stage is played.
  launch.skins->AddAcquiredScannerSkin("ScannerBlue");
  // The counter stays at 5, so this call is what makes the provider look at ownership again; the
  // properties fetched earlier must show the new result.
  rewards.OnStageStarted();
  EXPECT_FALSE(scanner->Value());
  EXPECT_TRUE(coin->Value());
  EXPECT_EQ(amount->Value(), 5000);

  GoTo(8);
  const auto cart = rewards.CanEarnCartSkinReward();
  ASSERT_TRUE(cart->Value());
  launch.skins->AddAcquiredCartSkin("CartRed");
  rewards.OnStageStarted();
  EXPECT_FALSE(cart->Value());
  EXPECT_TRUE(coin->Value());
  EXPECT_EQ(amount->Value(), 8000);
}

TEST_F(RewardInfoProviderTest, TheSkinWonInTheStagesOwnRewardBoxChangesNothingUntilTheNextStage) {
  GoTo(5);
  // The start comes before the claim here, the reverse of the test above, so the offer made for
  // this stage stays in place while its box is open.
  rewards.OnStageStarted();
  const auto coin = rewards.CanEarnCoinReward();
  const auto scanner = rewards.CanEarnScannerSkinReward();
  ASSERT_TRUE(scanner->Value());
  launch.skins->AddAcquiredScannerSkin("ScannerBlue");  // the box's claim
  EXPECT_TRUE(scanner->Value());
  EXPECT_FALSE(coin->Value());
  EXPECT_EQ(rewards.CoinRewardAmount()->Value(), 0);
  // The counter has to leave stage 5 and return, because the offer is worked out anew only on a
  // change.
  GoTo(6);
  GoTo(5);
  EXPECT_FALSE(scanner->Value()) << "an owned skin is not offered again";
  EXPECT_TRUE(coin->Value());
}

TEST_F(RewardInfoProviderTest, ConsecutiveCoinStagesKeepTheFirstAmount) {
  launch.skins->AddAcquiredCartSkin("CartRed");
  launch.skins->AddAcquiredScannerSkin("ScannerGold");
  GoTo(8);
  const auto amount = rewards.CoinRewardAmount();
  EXPECT_EQ(amount->Value(), 8000);
  GoTo(9);
  EXPECT_TRUE(rewards.CanEarnCoinReward()->Value());
  // Coins are offered at 8 and again at 9, and the amount stays at 8000 instead of rising to 9000.
  // Stage 10 offers none, which sets it back to 0.
  EXPECT_EQ(amount->Value(), 8000);
  GoTo(10);
  EXPECT_EQ(amount->Value(), 0);
}

struct BeyondCase {
  std::int32_t stage;
  bool coins;
};

class RewardBeyondTableTest : public RewardInfoProviderTest,
                              public ::testing::WithParamInterface<BeyondCase> {};

TEST_P(RewardBeyondTableTest, EveryFourthStageBeyondTheTableOffersCoinsAndNoSkin) {
  GoTo(GetParam().stage);
  EXPECT_EQ(rewards.CanEarnCoinReward()->Value(), GetParam().coins);
  EXPECT_EQ(rewards.CoinRewardAmount()->Value(), GetParam().coins ? GetParam().stage * 1000 : 0);
  EXPECT_FALSE(rewards.CanEarnScannerSkinReward()->Value());
  EXPECT_FALSE(rewards.CanEarnCartSkinReward()->Value());
}

// Coins come where (stage - 60) % 4 is 2: 62 and 122 qualify, 120 leaves 0. Stages 65 and 69
// replay skin stages 5 and 9, yet offer no skin.
INSTANTIATE_TEST_SUITE_P(Beyond, RewardBeyondTableTest,
                         ::testing::Values(BeyondCase{61, false}, BeyondCase{62, true}, BeyondCase{63, false},
                                           BeyondCase{64, false}, BeyondCase{65, false}, BeyondCase{66, true},
                                           BeyondCase{69, false}, BeyondCase{70, true},
                                           BeyondCase{120, false}, BeyondCase{122, true}));

TEST_F(RewardInfoProviderTest, HugeStageCountersPayTheLargestAmountInsteadOfOverflowing) {
  GoTo(1073741822);  // 1073741822 - 60 leaves 2 over a multiple of 4
  EXPECT_TRUE(rewards.CanEarnCoinReward()->Value());
  // A thousand times this counter is about 1.07 trillion, far above the 32-bit limit of
  // 2147483647, so the amount is held at that limit.
  EXPECT_EQ(rewards.CoinRewardAmount()->Value(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace gamedata
