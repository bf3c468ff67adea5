#include "StagePlayback.h"

#include <gtest/gtest.h>

#include <fstream>

#include "StoredStateChecks.h"
#include "support/ProcessRunner.h"

namespace integration {

std::filesystem::path SourceDataDirectory() {
  return std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

nlohmann::json AuthoredStageRow(const std::string& group, int id) {
  const nlohmann::json table = ReadJsonFile(SourceDataDirectory() / "masterdata" / (group + ".json"));
  for (const auto& row : table["stage"]) {
    if (row["id"] == id) return row;
  }
  return {};
}

void PrepareSaveAtStage(const std::filesystem::path& saveDirectory, const std::string& group, int stage) {
  const auto result = testsupport::RunProcess(
      BRINDLE_EXECUTABLE, {"--headless", "--frames", "10", "--save-dir", saveDirectory.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  StoreText(saveDirectory / "player.db", "MasterDataName", group);
  StoreInt(saveDirectory / "player.db", "StageCount", stage);
}

nlohmann::json AutoplayOneStage(const std::filesystem::path& saveDirectory, int seed) {
  const auto report = saveDirectory / "report.json";
  // A stage takes a few hundred to a thousand frames; the limit only ends a run that stalls.
  const auto result = testsupport::RunProcess(
      BRINDLE_EXECUTABLE,
      {"--headless", "--autoplay", "--stages", "1", "--frames", "20000", "--ads", "instant", "--seed",
       std::to_string(seed), "--save-dir", saveDirectory.string(), "--report", report.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json stages = ReadJsonFile(report)["stages"];
  return stages.empty() ? nlohmann::json{} : stages[0];
}

}  // namespace integration
