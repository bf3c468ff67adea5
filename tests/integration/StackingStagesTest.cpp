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

void PrintTo(const StackingRow& row, std::ostream* out) {
  *out << row.group << " stage " << row.stage;
}

class StackingStagesTest : public testing::TestWithParam<StackingRow> {};

TEST_P(StackingStagesTest, TheBotWinsAndTheReportShowsTheKindStarsAndPay) {
  const nlohmann::json stage = integration::AutoplayOneStage(GetParam().group, GetParam().stage, 1);
  ASSERT_FALSE(stage.is_null());
  EXPECT_EQ(stage["stage"], GetParam().stage);
  EXPECT_EQ(stage["kind"], "Stacking");
  EXPECT_EQ(stage["result"], "victory");
  const int stars = stage["stars"];
  EXPECT_GE(stars, 1);
  const nlohmann::json row = integration::AuthoredStageRow(GetParam().group, GetParam().stage);
  EXPECT_EQ(stage["pay"], row["pay" + std::to_string(stars)]) << "the stars the lives give choose the pay";
}

// The early and late stacking rows of each group.
INSTANTIATE_TEST_SUITE_P(Rows, StackingStagesTest,
                         testing::Values(StackingRow{"MasterDataM", 15}, StackingRow{"MasterDataM", 47},
                                         StackingRow{"MasterDataN", 16}, StackingRow{"MasterDataN", 52},
                                         StackingRow{"MasterDataO", 12}, StackingRow{"MasterDataO", 43}),
                         [](const auto& info) {
                           return info.param.group + "_" + std::to_string(info.param.stage);
                         });

TEST(StackingBotTest, WinsAtLeastNineOfTenSeededStages) {
  int wins = 0;
  std::vector<std::string> results;
  for (int seed = 1; seed <= 10; ++seed) {
    const nlohmann::json stage = integration::AutoplayOneStage("MasterDataN", 52, seed);
    results.push_back(stage.dump());
    if (stage["result"] == "victory") ++wins;
  }
  EXPECT_GE(wins, 9) << testing::PrintToString(results);
}

TEST(StackingMonkeyTest, RandomInputOnAStackingStageEndsCleanly) {
  const integration::GameRunResult played = integration::MonkeyOnStage("MasterDataM", 15, 600, 21000, 9);
  integration::ExpectEndedCleanly(played);
  ASSERT_FALSE(played.report["stages"].empty()) << "the taps reach the start button and play the stage";
  EXPECT_EQ(played.report["stages"][0]["kind"], "Stacking");
  EXPECT_GE(std::stoi(played.stored.at("StageCount")), 15);
}

}  // namespace
