/*
 * Plays stages of the two kinds, Distributing and Catching, through the StagePlayback helpers. One
 * suite has the bot play each listed row once and checks the win and the report. The other takes
 * one late row of each kind and plays it with ten seeds and then with random input. Both suites
 * take the same row type, whose kind must match what the report names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StagePlayback.h"

namespace {

struct ConveyorRow {
  std::string kind;
  std::string group;
  int stage;
};

// Gives GoogleTest a readable form of the row for its messages. It must stay in the namespace of
// ConveyorRow to be found.
void PrintTo(const ConveyorRow& row, std::ostream* out) {
  *out << row.kind << " " << row.group << " stage " << row.stage;
}

class ConveyorGameStagesTest : public testing::TestWithParam<ConveyorRow> {};

TEST_P(ConveyorGameStagesTest, TheBotWinsAndTheReportShowsTheKindStarsAndPay) {
  integration::ExpectAVictoryPaidForItsStars(GetParam().group, GetParam().stage, GetParam().kind);
}

// The early and late distributing and catching rows of each group.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConveyorGameStagesTest,
    testing::Values(
        ConveyorRow{"Distributing", "MasterDataM", 21}, ConveyorRow{"Distributing", "MasterDataM", 55},
        ConveyorRow{"Distributing", "MasterDataN", 23}, ConveyorRow{"Distributing", "MasterDataN", 57},
        ConveyorRow{"Distributing", "MasterDataO", 19}, ConveyorRow{"Distributing", "MasterDataO", 50},
        ConveyorRow{"Catching", "MasterDataM", 23}, ConveyorRow{"Catching", "MasterDataM", 57},
        ConveyorRow{"Catching", "MasterDataN", 25}, ConveyorRow{"Catching", "MasterDataN", 60},
        ConveyorRow{"Catching", "MasterDataO", 20}, ConveyorRow{"Catching", "MasterDataO", 51}),
    [](const auto& info) {
      // Kind, group and stage together keep the names unique, as in Distributing_MasterDataM_21.
      // The separator is an underscore because GoogleTest does not accept spaces in these names.
      return info.param.kind + "_" + info.param.group + "_" + std::to_string(info.param.stage);
    });

class ConveyorGameBotTest : public testing::TestWithParam<ConveyorRow> {};

TEST_P(ConveyorGameBotTest, WinsAtLeastNineOfTenSeededStages) {
  integration::ExpectTheBotWinsNineOfTenSeeds(GetParam().group, GetParam().stage, GetParam().kind);
}

TEST_P(ConveyorGameBotTest, RandomInputEndsCleanly) {
  const integration::GameRunResult played =
      integration::MonkeyOnStage(GetParam().group, GetParam().stage, 600, 21000, 9);
  integration::ExpectEndedCleanly(played);
  // Reading element 0 of an empty const array is undefined, so this must stop the test before the
  // next line.
  ASSERT_FALSE(played.report["stages"].empty()) << "the taps reach the start button and play the stage";
  EXPECT_EQ(played.report["stages"][0]["kind"], GetParam().kind);
}

// The late rows, where the quota is largest.
INSTANTIATE_TEST_SUITE_P(Kinds, ConveyorGameBotTest,
                         testing::Values(ConveyorRow{"Distributing", "MasterDataN", 57},
                                         ConveyorRow{"Catching", "MasterDataO", 51}),
                         [](const auto& info) { return info.param.kind; });

}  // namespace
