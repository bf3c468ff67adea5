#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

using testsupport::RunProcess;

namespace {

const std::filesystem::path DataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";

struct BoardStage {
  std::string name;
  std::string group;
  int stage;
  std::string kind;
};

std::ostream& operator<<(std::ostream& out, const BoardStage& stage) {
  return out << stage.name;
}

// A returning player of this version whose stage counter points at the stage.
void StoreStage(const std::filesystem::path& save, const BoardStage& stage) {
  std::filesystem::create_directories(save);
  auto store = engine::store::KeyValueStore::Open(save / "player.db");
  store->SetString("Version", "v0.1.0");
  store->SetString("MasterDataName", stage.group);
  store->SetInt("StageCount", stage.stage);
}

nlohmann::json StageRow(const BoardStage& stage) {
  std::ifstream file(DataDirectory / "masterdata" / (stage.group + ".json"));
  const nlohmann::json table = nlohmann::json::parse(file);
  for (const auto& row : table["stage"]) {
    if (row["id"] == stage.stage) return row;
  }
  return {};
}

nlohmann::json ReadReport(const std::filesystem::path& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file);
}

class SortingBoardsAutoplayTest : public testing::TestWithParam<BoardStage> {};

TEST_P(SortingBoardsAutoplayTest, AutoplayWinsTheStageWithThreeStarsAndTheThirdPay) {
  const BoardStage& stage = GetParam();
  const nlohmann::json row = StageRow(stage);
  ASSERT_EQ(row["miniGame"], stage.kind == "Sorting" ? 3001 : 3002) << "the table names the kind";
  testsupport::TempDir dir;
  const auto save = dir.Path() / "save";
  const auto report = dir.Path() / "report.json";
  StoreStage(save, stage);
  const auto result =
      RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--ads", "instant", "--save-dir", save.string(),
                                      "--app-version", "0.1.0", "--seed", "11", "--autoplay", "--stages", "1",
                                      "--frames", "20000", "--report", report.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json stages = ReadReport(report)["stages"];
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0]["stage"], stage.stage);
  EXPECT_EQ(stages[0]["kind"], stage.kind);
  EXPECT_EQ(stages[0]["result"], "victory");
  EXPECT_EQ(stages[0]["stars"], 3);
  EXPECT_EQ(stages[0]["pay"], row["pay3"]);
}

TEST_P(SortingBoardsAutoplayTest, RandomInputOnTheStageEndsCleanly) {
  const BoardStage& stage = GetParam();
  testsupport::TempDir dir;
  const auto save = dir.Path() / "save";
  const auto report = dir.Path() / "report.json";
  StoreStage(save, stage);
  const auto result =
      RunProcess(BRINDLE_EXECUTABLE,
                 {"--headless", "--ads", "instant", "--save-dir", save.string(), "--app-version", "0.1.0",
                  "--seed", "5", "--monkey", "400", "--frames", "14000", "--report", report.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json summary = ReadReport(report);
  EXPECT_GE(summary["final"]["StageCount"].get<int>(), stage.stage) << "progress never goes back";
  EXPECT_GT(summary["frameMs"]["max"].get<double>(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Rows, SortingBoardsAutoplayTest,
                         testing::Values(BoardStage{"SortingM", "MasterDataM", 9, "Sorting"},
                                         BoardStage{"SortingN", "MasterDataN", 45, "Sorting"},
                                         BoardStage{"SortingO", "MasterDataO", 6, "Sorting"},
                                         BoardStage{"ShelvingM", "MasterDataM", 45, "Shelving"},
                                         BoardStage{"ShelvingN", "MasterDataN", 11, "Shelving"},
                                         BoardStage{"ShelvingO", "MasterDataO", 40, "Shelving"}),
                         [](const testing::TestParamInfo<BoardStage>& info) { return info.param.name; });

}  // namespace
