#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

using testsupport::RunProcess;

namespace {

// A save that an earlier launch of this version left on stage 2, so the game opens on the title.
void StoreStageTwo(const std::filesystem::path& save) {
  std::filesystem::create_directories(save);
  auto store = engine::store::KeyValueStore::Open(save / "player.db");
  store->SetString("Version", "v0.1.0");
  store->SetInt("StageCount", 2);
}

std::filesystem::path WriteScript(const std::filesystem::path& dir, const std::string& text) {
  const auto path = dir / "script.txt";
  std::ofstream(path) << text;
  return path;
}

TEST(AutomationTest, AScriptPressesTheStartButtonAndChecksStateAndStore) {
  testsupport::TempDir dir;
  const auto save = dir.Path() / "save";
  StoreStageTwo(save);
  const auto script = WriteScript(dir.Path(),
                                  "wait 10\n"
                                  "expect-state Title\n"
                                  "button StartButton\n"
                                  "wait 2\n"
                                  "expect-state InGame\n"
                                  "expect StageCount 2\n"
                                  "quit\n");
  const auto result = RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--save-dir", save.string(), "--script",
                                                      script.string(), "--app-version", "0.1.0"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST(AutomationTest, AFailedStateExpectationEndsWithExitThreeNamingTheLine) {
  testsupport::TempDir dir;
  const auto save = dir.Path() / "save";
  StoreStageTwo(save);
  const auto script = WriteScript(dir.Path(), "wait 10\nexpect-state ResultVictory\n");
  const auto result = RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--save-dir", save.string(), "--script",
                                                      script.string(), "--app-version", "0.1.0"});
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.err.find("line 2"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("Title"), std::string::npos) << result.err;
}

TEST(AutomationTest, AutoplayPlaysStagesThroughTheScreensAndReportsEach) {
  testsupport::TempDir dir;
  const auto report = dir.Path() / "report.json";
  const auto result = RunProcess(BRINDLE_EXECUTABLE,
                                 {"--headless", "--autoplay", "--stages", "2", "--seed", "4", "--save-dir",
                                  (dir.Path() / "save").string(), "--report", report.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  ASSERT_EQ(json["stages"].size(), 2u) << json.dump(2);
  int coins = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& stage = json["stages"][i];
    EXPECT_EQ(stage["stage"], i + 1);
    EXPECT_EQ(stage["kind"], "Scanning");
    EXPECT_EQ(stage["result"], "victory") << "the bot plays the first stages well";
    EXPECT_GE(stage["stars"].get<int>(), 1);
    EXPECT_EQ(stage["coinsAfter"].get<int>(), coins + stage["pay"].get<int>()) << "the pay was claimed";
    coins = stage["coinsAfter"].get<int>();
  }
  EXPECT_EQ(json["final"]["StageCount"], 3);
  EXPECT_NE(result.out.find("stage 2 (day 1) Scanning: victory"), std::string::npos) << result.out;
}

// Whatever the ads do (none load, all load and must be watched out, some fail), the bot reaches the end
// of a run: it waits a rewarded ad out until it pays, closes an interstitial once it may, and passes
// over an ad offer that brings no ad (a VIP start, the reward box, the daily reward, a free upgrade).
class AutoplayAdsTest : public testing::TestWithParam<std::string> {};

TEST_P(AutoplayAdsTest, EveryAdSettingFinishesTheStagesAskedFor) {
  testsupport::TempDir dir;
  const auto report = dir.Path() / "report.json";
  // About 700 frames a stage: the frame limit only ends a run that stalls.
  const auto result =
      RunProcess(BRINDLE_EXECUTABLE,
                 {"--headless", "--autoplay", "--stages", "6", "--frames", "60000", "--seed", "3", "--ads",
                  GetParam(), "--save-dir", (dir.Path() / "save").string(), "--report", report.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::ifstream in(report);
  const auto json = nlohmann::json::parse(in);
  int played = 0;
  for (const auto& stage : json["stages"]) played += stage["result"] != "skipped" ? 1 : 0;
  EXPECT_EQ(played, 6) << json["stages"].dump(2);
  EXPECT_LT(json["frames"].get<int>(), 60000) << "the run stalled";
}

INSTANTIATE_TEST_SUITE_P(Ads, AutoplayAdsTest,
                         testing::Values("none", "fill=1,load=1", "fill=0.6,fail=0.3,load=2"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (const char c : info.param)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
