/*
 * Checks Stacking stages with the bot and with random input. The shared playback helpers run the
 * game and hold most of the expectations; the rows here choose which authored stages they are
 * given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StagePlayback.h"

namespace {

struct StackingRow {
  std::string group;
  int stage;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `StackingRow`.
void PrintTo(const StackingRow& row, std::ostream* out) {
  *out << row.group << " stage " << row.stage;
}

class StackingStagesTest : public testing::TestWithParam<StackingRow> {};

TEST_P(StackingStagesTest, TheBotWinsAndTheReportShowsTheKindStarsAndPay) {
  integration::ExpectAVictoryPaidForItsStars(GetParam().group, GetParam().stage, "Stacking");
}

// The early and late stacking rows of each group.
INSTANTIATE_TEST_SUITE_P(Rows, StackingStagesTest,
                         testing::Values(StackingRow{"MasterDataM", 15}, StackingRow{"MasterDataM", 47},
                                         StackingRow{"MasterDataN", 16}, StackingRow{"MasterDataN", 52},
                                         StackingRow{"MasterDataO", 12}, StackingRow{"MasterDataO", 43}),
                         [](const auto& info) {
                           // Gives suffixes such as `MasterDataM_15`; the underscore is used
                           // because a space or dash is not allowed in a test name.
                           return info.param.group + "_" + std::to_string(info.param.stage);
                         });

TEST(StackingBotTest, WinsAtLeastNineOfTenSeededStages) {
  integration::ExpectTheBotWinsNineOfTenSeeds("MasterDataN", 52, "Stacking");
}

TEST(StackingMonkeyTest, RandomInputOnAStackingStageEndsCleanly) {
  const integration::GameRunResult played = integration::MonkeyOnStage("MasterDataM", 15, 600, 21000, 9);
  integration::ExpectEndedCleanly(played);
  // Stops the test here when no stage ended, since the next check reads the first entry.
  ASSERT_FALSE(played.report["stages"].empty()) << "the taps reach the start button and play the stage";
  EXPECT_EQ(played.report["stages"][0]["kind"], "Stacking");
  EXPECT_GE(std::stoi(played.stored.at("StageCount")), 15);
}

}  // namespace
