/*
 * Checks the stage records and limits that MasterDataManager derives from a table group. Each test
 * launches a GameDataScene on a temporary save directory with small hand-made tables, then reads
 * the derived records directly or moves the stored stage counter and looks at the current stage.
 * Within the table the counter selects the table's own records; beyond it, a new record is made
 * that replays the table in a loop at the maximum pay. The counter in the player prefs is the
 * shared state that drives the current stage, and the stored group name decides which table is in
 * use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "GameDataScene.h"
#include "TestTables.h"
#include "support/TempDir.h"

namespace gamedata {
namespace {

using Brindle::Common::Structs::Fraction;
using Brindle::Enums::MiniGameStateType;
using Brindle::Managers::MasterDataManager;

// Fourteen stages over four days; stage 5 is VIP and rewards a scanner, stage 12 rewards only a cart.
// Stage k pays 10 k, except stage 3, which pays the most.
std::shared_ptr<const Brindle::Schemas::MasterData> FourteenStages() {
  // Days 1 to 4 hold 3, 3, 4 and 4 stages. The uneven lengths make a mistaken fixed day length
  // show up in the daily fractions.
  std::vector<StageRow> rows = {{1},
                                {1},
                                {1, false, "", "", 500},
                                {2},
                                {2, true, "ScannerBlue"},
                                {2},
                                {3},
                                {3},
                                {3},
                                {3},
                                {4},
                                {4, false, "", "CartRed"},
                                {4},
                                {4}};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // Index 2 is stage 3, whose 500 must survive this loop. Stage 14 gets 140, so the highest pay
    // lies inside the table and not at its end.
    if (k != 2) rows[k].pay = 10 * static_cast<std::int32_t>(k + 1);
  }
  // The three level lists have 3, 4 and 2 entries. The lengths differ so that a mix-up between
  // wallpaper, decor and goods would change a maximum.
  return MakeGroup("MasterDataT", rows, {0, 10, 20}, {0, 10, 20, 30}, {0, 10});
}

// Member order matters: the scene is built from the path of save, and masterData is bound to an
// object reached through launch, so both must be declared in this sequence.
class MasterDataManagerTest : public ::testing::Test {
 protected:
  testsupport::TempDir save;
  GameDataScene launch{save.Path(), OnlyGroup(FourteenStages())};
  MasterDataManager& masterData = *launch.masterData;

  const Brindle::Schemas::StageMasterDataSchema& Stage(std::int32_t number) {
    // The number is the stage's one-based key, and at() throws for a key outside the table instead
    // of adding an entry.
    return *masterData.StageWiseDictionary().at(number);
  }
};

TEST_F(MasterDataManagerTest, TheDerivationPassCountsEachDaysCustomersAndTheWayToTheNextSkin) {
  // The denominator counts only the day's stages that are not VIP. Day 2 is stages 4 to 6 with VIP
  // stage 5, so it reads 1/2, 0/2, 2/2: the VIP stage adds no customer and shows a zero numerator.
  const std::vector<Fraction> daily = {{1, 3}, {2, 3}, {3, 3}, {1, 2}, {0, 2}, {2, 2}, {1, 4},
                                       {2, 4}, {3, 4}, {4, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
  // Scanner and cart skins share one progression. Stages 1 to 5 count to the scanner at 5, stages
  // 6 to 12 count seven steps to the cart at 12, and stages 13 and 14, which have no later skin
  // stage in the table, count towards 4.
  const std::vector<Fraction> progression = {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {1, 7}, {2, 7},
                                             {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {1, 4}, {2, 4}};
  // Only the stage that completes a day pays, at 100 times its number: stage 10 ends day 3 and
  // gives 1000.
  const std::vector<std::int32_t> dailyReward = {0, 0, 300, 0, 0, 600, 0, 0, 0, 1000, 0, 0, 0, 1400};
  ASSERT_EQ(masterData.StageWiseDictionary().size(), 14u);
  for (std::int32_t k = 1; k <= 14; ++k) {
    const auto index = static_cast<std::size_t>(k - 1);
    EXPECT_EQ(Stage(k).ID(), k);
    EXPECT_EQ(Stage(k).DailyHumanCountFraction(), daily[index]) << "stage " << k;
    EXPECT_EQ(Stage(k).ScannerSkinRewardProgression(), progression[index]) << "stage " << k;
    EXPECT_EQ(Stage(k).DailyRewardAmount(), dailyReward[index]) << "stage " << k;
  }
  EXPECT_TRUE(Stage(5).IsVIP());
  EXPECT_FALSE(Stage(6).IsVIP());
}

TEST(MasterDataDerivationTest, ADayOfOnlyVipStagesCompletesAtEachOfThem) {
  testsupport::TempDir save;
  GameDataScene launch(save.Path(),
                       OnlyGroup(MakeGroup("MasterDataT", {{1}, {1}, {2, true}, {2, true}}, {0}, {0}, {0})));
  const auto& stages = launch.masterData->StageWiseDictionary();
  // With no customers in the day the fraction is 0/0, which counts as complete. Both VIP stages
  // therefore pay a daily reward, 300 at stage 3 and 400 at stage 4.
  EXPECT_EQ(stages.at(3)->DailyHumanCountFraction(), (Fraction{0, 0}));
  EXPECT_EQ(stages.at(3)->DailyRewardAmount(), 300);
  EXPECT_EQ(stages.at(4)->DailyRewardAmount(), 400);
  EXPECT_EQ(stages.at(2)->DailyRewardAmount(), 200);
}

TEST(MasterDataDerivationTest, WithoutSkinStagesTheProgressionRunsToTheLargestInt) {
  testsupport::TempDir save;
  GameDataScene launch(save.Path(), OnlyGroup(MakeGroup("MasterDataT", {{1}, {1}, {2}}, {0}, {0}, {0})));
  for (const auto& [k, stage] : launch.masterData->StageWiseDictionary()) {
    // No stage here rewards a skin, so the numerator is just the stage number and the denominator
    // stays at the largest int: stage 3 reads 3 over that maximum.
    EXPECT_EQ(stage->ScannerSkinRewardProgression(), (Fraction{k, std::numeric_limits<std::int32_t>::max()}));
  }
}

TEST_F(MasterDataManagerTest, MaximaAndSkinListsComeFromTheCurrentTables) {
  EXPECT_EQ(masterData.MaxStageNumber(), 14);
  EXPECT_EQ(masterData.MaxDay(), 4);
  EXPECT_EQ(masterData.MaxPay1(), 500);
  EXPECT_EQ(masterData.MaxPay2(), 1000);
  EXPECT_EQ(masterData.MaxPay3(), 1500);
  // The highest level is one less than the length of its price list, since levels start at zero:
  // three wallpaper entries give level 2.
  EXPECT_EQ(masterData.MaxWallpaperLevel(), 2);
  EXPECT_EQ(masterData.MaxDecorLevel(), 3);
  EXPECT_EQ(masterData.MaxGoodsLevel(), 1);
  EXPECT_THAT(masterData.AllScannerSkinNames(),
              testing::ElementsAre(MasterDataManager::SkinStage{5, "ScannerBlue"}));
  EXPECT_THAT(masterData.AllCartSkinNames(),
              testing::ElementsAre(MasterDataManager::SkinStage{12, "CartRed"}));
  EXPECT_EQ(masterData.ScannerSkinNameToUnlockStage("ScannerBlue"), 5);
  EXPECT_EQ(masterData.CartSkinNameToUnlockStage("CartRed"), 12);
  EXPECT_EQ(masterData.ScannerSkinNameToUnlockStage("ScannerNormal"), 0);
  EXPECT_EQ(masterData.CartSkinNameToUnlockStage("Cart0"), 0);
  // A name that is neither the default nor rewarded by a stage throws. The scanner and cart lists
  // are looked up separately, so a valid scanner name is still unknown as a cart.
  EXPECT_THROW(masterData.ScannerSkinNameToUnlockStage("ScannerGold"), std::invalid_argument);
  EXPECT_THROW(masterData.CartSkinNameToUnlockStage("ScannerBlue"), std::invalid_argument);
}

TEST(MasterDataUnlockTest, TheDefaultSkinsUnlockAtZeroWhateverTheTableSays) {
  testsupport::TempDir save;
  // Stages 2 and 3 reward the two default skins here, so a plain search of the table would answer
  // 2 and 3 instead of 0.
  GameDataScene launch(
      save.Path(),
      OnlyGroup(MakeGroup("MasterDataT", {{1}, {1, false, "ScannerNormal"}, {1, false, "", "Cart0"}}, {0},
                          {0}, {0})));
  EXPECT_EQ(launch.masterData->ScannerSkinNameToUnlockStage("ScannerNormal"), 0);
  EXPECT_EQ(launch.masterData->CartSkinNameToUnlockStage("Cart0"), 0);
}

struct BeyondCase {
  std::int32_t counter;
  std::int32_t replayed;  // the table stage whose kind and skin progression it copies
  std::int32_t day;
};

class StageLookupTest : public MasterDataManagerTest, public ::testing::WithParamInterface<BeyondCase> {};

TEST_P(StageLookupTest, StagesBeyondTheTableReplayItAtTheMaximumPay) {
  const BeyondCase& c = GetParam();
  // The counter is set before the current stage is read, so the record seen belongs to the case's
  // counter. The replayed stage is (counter - 1) % 14 + 1: counter 19 gives 18 % 14 + 1 = 5.
  launch.prefs->StageCount()->SetValue(c.counter);
  const auto stage = masterData.CurrentStage()->Value();
  const auto& replayed = Stage(c.replayed);
  EXPECT_EQ(stage->ID(), c.counter);
  EXPECT_EQ(stage->Day(), c.day);
  EXPECT_EQ(stage->Day(), masterData.StageNumberToDayNumber(c.counter));
  EXPECT_EQ(stage->MiniGame(), replayed.MiniGame());
  EXPECT_EQ(stage->ScannerSkinRewardProgression(), replayed.ScannerSkinRewardProgression());
  EXPECT_EQ(std::make_tuple(stage->Pay1(), stage->Pay2(), stage->Pay3()), std::make_tuple(500, 1000, 1500));
  EXPECT_EQ(stage->MiniGameParameters(), std::nullopt);
  // Counter 19 replays stage 5, which rewards ScannerBlue in the table. The copy keeps the skin
  // progression but drops the skin itself, so a replay does not award it again.
  EXPECT_EQ(stage->RewardingScannerSkinName(), std::nullopt);
  EXPECT_EQ(stage->RewardingCartSkinName(), std::nullopt);
}

// N = 14, last day 4: days beyond run four stages each, the first only three.
INSTANTIATE_TEST_SUITE_P(Beyond, StageLookupTest,
                         ::testing::Values(BeyondCase{15, 1, 5}, BeyondCase{17, 3, 5}, BeyondCase{18, 4, 6},
                                           BeyondCase{19, 5, 6}, BeyondCase{28, 14, 8}, BeyondCase{29, 1, 8},
                                           BeyondCase{42, 14, 12}, BeyondCase{43, 1, 12}));

TEST_F(MasterDataManagerTest, EachDayBeyondTheTableCountsItsOwnCustomersAndCompletesOnce) {
  // Day 6 is stages 18 to 21; stage 19 replays the VIP stage 5, so the day has three customers.
  const std::vector<std::pair<std::int32_t, Fraction>> day6 = {
      {18, {1, 3}}, {19, {0, 3}}, {20, {2, 3}}, {21, {3, 3}}};
  for (const auto& [counter, fraction] : day6) {
    launch.prefs->StageCount()->SetValue(counter);
    EXPECT_EQ(masterData.CurrentStage()->Value()->DailyHumanCountFraction(), fraction) << "stage " << counter;
  }
  std::map<std::int32_t, std::vector<Fraction>> days;
  std::map<std::int32_t, std::int32_t> dailyRewards;
  // These are 59 counters: three for the first day beyond the table and fourteen days of four.
  // Stopping inside a day would leave it without its completing stage and fail the checks below.
  for (std::int32_t counter = 15; counter <= 73; ++counter) {  // whole days: 73 ends day 18
    launch.prefs->StageCount()->SetValue(counter);
    const auto stage = masterData.CurrentStage()->Value();
    days[stage->Day()].push_back(stage->DailyHumanCountFraction());
    dailyRewards[stage->Day()] += stage->DailyRewardAmount() > 0 ? 1 : 0;
  }
  for (const auto& [day, fractions] : days) {
    const std::int32_t customers = fractions.front().Denominator;
    int completions = 0;
    // Day length and table length do not line up, so the VIP stage falls on different places in a
    // day. Day 9 is stages 30 to 33, and 33 replays VIP stage 5, so the day must complete at its
    // third customer, stage 32, and not again at its last stage.
    for (const Fraction& fraction : fractions) {
      EXPECT_EQ(fraction.Denominator, customers) << "day " << day;
      completions += fraction.Is1() ? 1 : 0;
    }
    EXPECT_EQ(completions, 1) << "day " << day;
    EXPECT_EQ(dailyRewards[day], 1) << "day " << day;
  }
}

TEST_F(MasterDataManagerTest, TheCurrentStageFollowsTheCounterWithTheTablesOwnRecords) {
  // The property is fetched once and kept, so the later checks also show that the same object
  // follows the counter.
  const auto currentStage = masterData.CurrentStage();
  EXPECT_EQ(currentStage->Value(), masterData.StageWiseDictionary().at(1));
  launch.prefs->StageCount()->SetValue(12);
  EXPECT_EQ(currentStage->Value(), masterData.StageWiseDictionary().at(12));
  EXPECT_EQ(currentStage->Value()->RewardingCartSkinName(), "CartRed");
  EXPECT_EQ(masterData.StageNumberToDayNumber(12), 4);
  // Beyond the table every change makes a record of its own.
  launch.prefs->StageCount()->SetValue(15);
  const auto first = currentStage->Value();
  launch.prefs->StageCount()->SetValue(16);
  // The counter has to leave 15 and come back to cause a change. The two records then describe the
  // same stage but are different objects.
  launch.prefs->StageCount()->SetValue(15);
  EXPECT_NE(currentStage->Value(), first);
  EXPECT_EQ(currentStage->Value()->ID(), 15);
}

TEST_F(MasterDataManagerTest, ACounterBelowOneIsNoStage) {
  // The result is dropped on purpose: the derived property must exist before the counter changes,
  // because the exception is expected to come out of SetValue itself.
  masterData.CurrentStage();
  EXPECT_THROW(launch.prefs->StageCount()->SetValue(0), std::out_of_range);
}

TEST(MasterDataGroupTest, TheCurrentGroupIsTheOneTheStoredNameNames) {
  testsupport::TempDir save;
  // The temporary store handle ends with this statement, so the name is written before the scene
  // starts on the same directory.
  engine::store::KeyValueStore::Open(save.Path() / "player.db")->SetString("MasterDataName", "MasterDataB");
  // Both groups have equal weight and differ in length, one stage against two, so MaxStageNumber
  // tells which table was really used.
  GameDataScene launch(save.Path(), {{1.0f, MakeGroup("MasterDataA", {{1}}, {0}, {0}, {0})},
                                     {1.0f, MakeGroup("MasterDataB", {{1}, {1}}, {0}, {0}, {0})}});
  EXPECT_EQ(launch.masterData->CurrentMasterData()->Name(), "MasterDataB");
  EXPECT_EQ(launch.masterData->MaxStageNumber(), 2);
  EXPECT_EQ(launch.masterData->CurrentStage()->Value()->MiniGame(), MiniGameStateType::Scanning);
}

}  // namespace
}  // namespace gamedata
