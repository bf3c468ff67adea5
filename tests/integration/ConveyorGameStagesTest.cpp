#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StoredStateChecks.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

using testsupport::RunProcess;

const std::filesystem::path DataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

nlohmann::json StageRow(const std::string& group, int id) {
  const nlohmann::json table = ReadJson(DataDirectory / "masterdata" / (group + ".json"));
  for (const auto& row : table["stage"]) {
    if (row["id"] == id) return row;
  }
  return {};
}

// A save whose next stage is the given stage of the group.
void PrepareSave(const std::filesystem::path& saveDirectory, const std::string& group, int stage) {
  ASSERT_EQ(
      RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--frames", "10", "--save-dir", saveDirectory.string()})
          .exitCode,
      0);
  integration::StoreText(saveDirectory / "player.db", "MasterDataName", group);
  integration::StoreInt(saveDirectory / "player.db", "StageCount", stage);
}

// Plays one stage with the bot and returns the report's entry for it.
nlohmann::json Autoplay(const std::filesystem::path& saveDirectory, int seed) {
  const auto report = saveDirectory / "report.json";
  // A stage takes about 1000 frames; the limit only ends a run that stalls.
  const auto result =
      RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--autoplay", "--stages", "1", "--frames", "20000",
                                      "--ads", "instant", "--seed", std::to_string(seed), "--save-dir",
                                      saveDirectory.string(), "--report", report.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json stages = ReadJson(report)["stages"];
  return stages.empty() ? nlohmann::json{} : stages[0];
}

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
  testsupport::TempDir dir;
  PrepareSave(dir.Path(), GetParam().group, GetParam().stage);
  const nlohmann::json stage = Autoplay(dir.Path(), 1);
  ASSERT_FALSE(stage.is_null());
  EXPECT_EQ(stage["stage"], GetParam().stage);
  EXPECT_EQ(stage["kind"], GetParam().kind);
  EXPECT_EQ(stage["result"], "victory");
  const int stars = stage["stars"];
  EXPECT_GE(stars, 1);
  const nlohmann::json row = StageRow(GetParam().group, GetParam().stage);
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
    testsupport::TempDir dir;
    PrepareSave(dir.Path(), GetParam().group, GetParam().stage);
    const nlohmann::json stage = Autoplay(dir.Path(), seed);
    results.push_back(stage.dump());
    if (stage["result"] == "victory" && stage["kind"] == GetParam().kind) ++wins;
  }
  EXPECT_GE(wins, 9) << testing::PrintToString(results);
}

TEST_P(ConveyorGameBotTest, RandomInputEndsCleanly) {
  testsupport::TempDir dir;
  PrepareSave(dir.Path(), GetParam().group, GetParam().stage);
  const auto report = dir.Path() / "report.json";
  const auto result = RunProcess(
      BRINDLE_EXECUTABLE, {"--headless", "--monkey", "600", "--frames", "21000", "--ads", "instant", "--seed",
                           "9", "--save-dir", dir.Path().string(), "--report", report.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.err, testing::Not(testing::HasSubstr("error:"))) << result.err;
  EXPECT_EQ(integration::IntegrityCheck(dir.Path() / "player.db"), "ok");
  const nlohmann::json played = ReadJson(report);
  EXPECT_GT(played["frameMs"]["max"].get<double>(), 0);
  ASSERT_FALSE(played["stages"].empty()) << "the taps reach the start button and play the stage";
  EXPECT_EQ(played["stages"][0]["kind"], GetParam().kind);
}

// The late rows, where the quota is largest.
INSTANTIATE_TEST_SUITE_P(Kinds, ConveyorGameBotTest,
                         testing::Values(ConveyorRow{"Distributing", "MasterDataN", 57},
                                         ConveyorRow{"Catching", "MasterDataO", 51}),
                         [](const auto& info) { return info.param.kind; });

}  // namespace
