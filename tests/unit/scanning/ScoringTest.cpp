/*
 * Checks the scoring rules through static functions of the manager, with no scene needed. A scan
 * time gives an earning, the earning and the item count give a grade, and the total score and the
 * item count give the stars. The item count itself is parsed from a stage's parameter text. Most
 * cases are table rows placed on or beside a boundary.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"

namespace scanning {
namespace {

using Brindle::MiniGames::Scanning::ScanningMiniGameManager;

struct EarningCase {
  float elapsedSeconds;
  int earning;
  int grade;  // on a stage of ten items
};

class EarningTest : public ::testing::TestWithParam<EarningCase> {};

TEST_P(EarningTest, FasterScansEarnMoreAndGradeBetter) {
  const EarningCase c = GetParam();
  EXPECT_EQ(ScanningMiniGameManager::EarningFor(c.elapsedSeconds), c.earning);
  EXPECT_EQ(ScanningMiniGameManager::GradeFor(c.earning, 10), c.grade);
}

// The earnings fit 500 divided by the seconds, rounded down to a multiple of ten: 500 / 1.3 is
// about 384 and gives 380, and 500 / 51 is about 9.8 and gives 0. With ten items the grade bounds
// are 400, 200, 150 and 100, so 160 is grade 2 and 140 is grade 3.
INSTANTIATE_TEST_SUITE_P(Table, EarningTest,
                         ::testing::Values(EarningCase{0.9f, 550, 0}, EarningCase{1.0f, 500, 0},
                                           EarningCase{1.25f, 400, 0}, EarningCase{1.3f, 380, 1},
                                           EarningCase{2.0f, 250, 1}, EarningCase{2.5f, 200, 1},
                                           EarningCase{3.0f, 160, 2}, EarningCase{3.4f, 140, 3},
                                           EarningCase{4.9f, 100, 3}, EarningCase{5.1f, 90, 4},
                                           EarningCase{10.0f, 50, 4}, EarningCase{51.0f, 0, 4}));

TEST(GradeTest, BoundsUseIntegerDivisionOfTheThresholds) {
  // Seven items: 2 * 1400 / 7 = 400, 1400 / 7 = 200, 1050 / 7 = 150, 700 / 7 = 100.
  EXPECT_EQ(ScanningMiniGameManager::GradeFor(400, 7), 0);
  // One below the bound of 400 drops a grade, so the bounds themselves belong to the better grade.
  EXPECT_EQ(ScanningMiniGameManager::GradeFor(399, 7), 1);
  EXPECT_EQ(ScanningMiniGameManager::GradeFor(150, 7), 2);
  EXPECT_EQ(ScanningMiniGameManager::GradeFor(149, 7), 3);
  EXPECT_EQ(ScanningMiniGameManager::GradeFor(99, 7), 4);
  // Three items: 1200 / 3 = 400 but 450 / 3 = 150.
  EXPECT_EQ(ScanningMiniGameManager::GradeFor(150, 3), 2);
}

struct StarCase {
  int score;
  int items;
  int stars;
};

class StarCountTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarCountTest, ScoreAgainstThreeThresholds) {
  const StarCase c = GetParam();
  EXPECT_EQ(ScanningMiniGameManager::StarCountFor(c.score, c.items), c.stars);
}

// The thresholds grow with the items, at 100, 150 and 200 points each: 1000, 1500 and 2000 for ten
// items, and 500 and 1000 for one and three stars on five.
INSTANTIATE_TEST_SUITE_P(Table, StarCountTest,
                         ::testing::Values(StarCase{0, 10, 0}, StarCase{999, 10, 0}, StarCase{1000, 10, 1},
                                           StarCase{1499, 10, 1}, StarCase{1500, 10, 2},
                                           StarCase{1999, 10, 2}, StarCase{2000, 10, 3},
                                           StarCase{9000, 10, 3}, StarCase{499, 5, 0}, StarCase{500, 5, 1},
                                           StarCase{1000, 5, 3}));

struct ParameterCase {
  std::string text;
  int items;
};

class ItemsPerStageTest : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ItemsPerStageTest, ParameterTextGivesTheItemCount) {
  EXPECT_EQ(ScanningMiniGameManager::ParseItemsPerStage(GetParam().text), GetParam().items);
}

// The whole text must be one integer, though surrounding white space and a plus sign are accepted.
// Empty text, words, trailing text or a fraction fall back to 10.
INSTANTIATE_TEST_SUITE_P(Table, ItemsPerStageTest,
                         ::testing::Values(ParameterCase{"5", 5}, ParameterCase{" 12 ", 12},
                                           ParameterCase{"+8", 8}, ParameterCase{"\t7\n", 7},
                                           ParameterCase{"", 10}, ParameterCase{"ten", 10},
                                           ParameterCase{"5 items", 10}, ParameterCase{"3.5", 10}));

// Unlike unreadable text, a readable count of zero or less does not fall back to 10 but throws.
TEST(ItemsPerStageTest, NoItemsIsADataError) {
  EXPECT_THROW(ScanningMiniGameManager::ParseItemsPerStage("0"), std::invalid_argument);
  EXPECT_THROW(ScanningMiniGameManager::ParseItemsPerStage("-3"), std::invalid_argument);
}

}  // namespace
}  // namespace scanning
