#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StoredStateChecks.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

using testsupport::RunProcess;

namespace {

const std::filesystem::path DataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";

// The curling stages of each group, early and late.
struct CurlingStage {
  std::string group;
  int stage;
  int day;
};

const std::vector<std::string> Common(const testsupport::TempDir& dir) {
  return {"--headless",          "--ads",      "instant",          "--now",
          "2026-03-27T10:00:00", "--save-dir", dir.Path().string()};
}

// A save whose stage counter points at the given stage of the group.
void SeedSave(const testsupport::TempDir& dir, const CurlingStage& at) {
  std::vector<std::string> firstLaunch = Common(dir);
  firstLaunch.insert(firstLaunch.end(), {"--frames", "10"});
  ASSERT_EQ(RunProcess(BRINDLE_EXECUTABLE, firstLaunch).exitCode, 0);
  integration::StoreText(dir.Path() / "player.db", "MasterDataName", at.group);
  integration::StoreInt(dir.Path() / "player.db", "StageCount", at.stage);
}

nlohmann::json ReadReport(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

class CurlingStageTest : public testing::TestWithParam<CurlingStage> {};

TEST_P(CurlingStageTest, AutoplayThrowsAndIsPaidTheScore) {
  testsupport::TempDir dir;
  SeedSave(dir, GetParam());
  const auto report = dir.Path() / "report.json";
  std::vector<std::string> arguments = Common(dir);
  arguments.insert(arguments.end(), {"--autoplay", "--stages", "1", "--frames", "6000", "--seed", "5",
                                     "--report", report.string()});
  const auto result = RunProcess(BRINDLE_EXECUTABLE, arguments);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json stages = ReadReport(report)["stages"];
  ASSERT_EQ(stages.size(), 1u) << stages.dump(2);
  const nlohmann::json& stage = stages[0];
  EXPECT_EQ(stage["stage"], GetParam().stage);
  EXPECT_EQ(stage["day"], GetParam().day);
  EXPECT_EQ(stage["kind"], "Curling");
  EXPECT_EQ(stage["result"], "victory");
  const int pay = stage["pay"].get<int>();
  EXPECT_THAT(pay, testing::AnyOf(0, 200, 500, 1000, 2000, 5000)) << "a ring's score";
  const int stars = stage["stars"].get<int>();
  EXPECT_EQ(stars, pay >= 3000 ? 3 : pay < 1000 ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CurlingStageTest,
    testing::Values(CurlingStage{"MasterDataM", 7, 2}, CurlingStage{"MasterDataM", 40, 10},
                    CurlingStage{"MasterDataN", 6, 2}, CurlingStage{"MasterDataN", 42, 9},
                    CurlingStage{"MasterDataO", 4, 2}, CurlingStage{"MasterDataO", 35, 9}),
    [](const testing::TestParamInfo<CurlingStage>& info) {
      return info.param.group + "Stage" + std::to_string(info.param.stage);
    });

// Random taps, drags and holds on a curling stage end cleanly, with the stored state intact.
TEST(CurlingMonkeyTest, RandomInputOnACurlingStageEndsCleanly) {
  testsupport::TempDir dir;
  SeedSave(dir, {"MasterDataM", 7, 2});
  const auto report = dir.Path() / "report.json";
#if defined(__SANITIZE_ADDRESS__)
  const int events = 300;
#else
  const int events = 1500;
#endif
  std::vector<std::string> arguments = Common(dir);
  arguments.insert(arguments.end(),
                   {"--monkey", std::to_string(events), "--frames", std::to_string(events * 35), "--seed",
                    "29", "--report", report.string()});
  const auto result = RunProcess(BRINDLE_EXECUTABLE, arguments);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err.find("error:"), std::string::npos) << result.err;
  EXPECT_EQ(integration::IntegrityCheck(dir.Path() / "player.db"), "ok");
  const auto stored = integration::StoredValues(dir.Path() / "player.db");
  integration::ExpectStoredValuesInRange(stored, DataDirectory);
  EXPECT_GE(std::stoi(stored.at("StageCount")), 7);
  const nlohmann::json stages = ReadReport(report)["stages"];
  ASSERT_FALSE(stages.empty()) << "the monkey plays the curling stage through";
  EXPECT_EQ(stages[0]["kind"], "Curling");
}

}  // namespace
