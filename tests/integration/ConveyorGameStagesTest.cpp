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

void PrintTo(const ConveyorRow& row, std::ostream* out) {
  *out << row.kind << " " << row.group << " stage " << row.stage;
}

class ConveyorGameStagesTest : public testing::TestWithParam<ConveyorRow> {};

TEST_P(ConveyorGameStagesTest, TheBotWinsAndTheReportShowsTheKindStarsAndPay) {
  const nlohmann::json stage = integration::AutoplayOneStage(GetParam().group, GetParam().stage, 1);
  ASSERT_FALSE(stage.is_null());
  EXPECT_EQ(stage["stage"], GetParam().stage);
  EXPECT_EQ(stage["kind"], GetParam().kind);
  EXPECT_EQ(stage["result"], "victory");
  const int stars = stage["stars"];
  EXPECT_GE(stars, 1);
  const nlohmann::json row = integration::AuthoredStageRow(GetParam().group, GetParam().stage);
  EXPECT_EQ(stage["pay"], row["pay" + std::to_string(stars)]) << "the stars the lives give choose the pay";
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
      return info.param.kind + "_" + info.param.group + "_" + std::to_string(info.param.stage);
    });

class ConveyorGameBotTest : public testing::TestWithParam<ConveyorRow> {};

TEST_P(ConveyorGameBotTest, WinsAtLeastNineOfTenSeededStages) {
  int wins = 0;
  std::vector<std::string> results;
  for (int seed = 1; seed <= 10; ++seed) {
    const nlohmann::json stage = integration::AutoplayOneStage(GetParam().group, GetParam().stage, seed);
    results.push_back(stage.dump());
    if (stage["result"] == "victory" && stage["kind"] == GetParam().kind) ++wins;
  }
  EXPECT_GE(wins, 9) << testing::PrintToString(results);
}

TEST_P(ConveyorGameBotTest, RandomInputEndsCleanly) {
  const integration::GameRunResult played =
      integration::MonkeyOnStage(GetParam().group, GetParam().stage, 600, 21000, 9);
  integration::ExpectEndedCleanly(played);
  ASSERT_FALSE(played.report["stages"].empty()) << "the taps reach the start button and play the stage";
  EXPECT_EQ(played.report["stages"][0]["kind"], GetParam().kind);
}

// The late rows, where the quota is largest.
INSTANTIATE_TEST_SUITE_P(Kinds, ConveyorGameBotTest,
                         testing::Values(ConveyorRow{"Distributing", "MasterDataN", 57},
                                         ConveyorRow{"Catching", "MasterDataO", 51}),
                         [](const auto& info) { return info.param.kind; });

}  // namespace
