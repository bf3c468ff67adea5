#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "StoredStateChecks.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

using testsupport::RunProcess;

namespace {

const std::filesystem::path DataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";

nlohmann::json ReadReport(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

std::vector<std::string> ErrorLines(const std::string& err) {
  std::vector<std::string> errors;
  std::stringstream stream(err);
  for (std::string line; std::getline(stream, line);) {
    if (line.find("error:") != std::string::npos) errors.push_back(line);
  }
  return errors;
}

// A frame costs many times more under the sanitizers, so that build plays fewer events.
#if defined(__SANITIZE_ADDRESS__)
constexpr int DefaultMonkeyEvents = 600;
#else
constexpr int DefaultMonkeyEvents = 3000;
#endif

// The soak script asks for a long run; ctest keeps it short.
int MonkeyEvents() {
  const char* configured = std::getenv("BRINDLE_SOAK_MONKEY_EVENTS");
  return configured ? std::atoi(configured) : DefaultMonkeyEvents;
}

// Where the monkey starts: a fresh install, or a returning player at a VIP stage with coins to spend, so
// that the taps also reach the VIP offer and the upgrade screens.
struct MonkeyStart {
  std::string name;
  int seed;
  int storedStage;  // 0: a fresh install
  int coins;
};

class MonkeyTest : public testing::TestWithParam<MonkeyStart> {};

TEST_P(MonkeyTest, RandomInputEndsCleanlyWithStoredValuesInRange) {
  testsupport::TempDir dir;
  const auto database = dir.Path() / "player.db";
  const auto report = dir.Path() / "report.json";
  const MonkeyStart& start = GetParam();
  const std::vector<std::string> common = {"--headless",          "--ads",      "instant",          "--now",
                                           "2026-03-27T10:00:00", "--save-dir", dir.Path().string()};
  if (start.storedStage > 0) {
    testsupport::StoredSave::Of("MasterDataM",
                                {{"StageCount", start.storedStage}, {"CoinCount", start.coins}})
        .WriteTo(dir.Path());
  }
  // An event with its pause averages about 25 frames, so the frame limit lets every event play out.
  const int events = MonkeyEvents();
  std::vector<std::string> arguments = common;
  arguments.insert(arguments.end(),
                   {"--monkey", std::to_string(events), "--frames", std::to_string(events * 35), "--seed",
                    std::to_string(start.seed), "--report", report.string()});
  const auto result = RunProcess(BRINDLE_EXECUTABLE, arguments);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(ErrorLines(result.err), testing::IsEmpty()) << result.err;
  EXPECT_EQ(integration::IntegrityCheck(database), "ok");
  const auto stored = integration::StoredValues(database);
  integration::ExpectStoredValuesInRange(stored, DataDirectory);
  EXPECT_GE(std::stoi(stored.at("StageCount")), std::max(start.storedStage, 1)) << "progress never goes back";
  // The report shows the same state the store holds.
  const nlohmann::json final = ReadReport(report)["final"];
  for (const auto& [key, value] : stored) {
    ASSERT_TRUE(final.contains(key)) << key;
    EXPECT_EQ(final[key].is_string() ? final[key].get<std::string>() : final[key].dump(), value) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, MonkeyTest,
                         testing::Values(MonkeyStart{"FreshInstall", 5, 0, 0},
                                         MonkeyStart{"ReturningPlayerAtAVipStage", 23, 6, 5000}),
                         [](const testing::TestParamInfo<MonkeyStart>& info) { return info.param.name; });

TEST(RepeatabilityTest, TheSameSeedPlaysTheSameStages) {
  testsupport::TempDir dir;
  // A stage takes about 900 frames; the frame limit only ends a run that stalls.
  const auto play = [&](const std::string& name) {
    const auto report = dir.Path() / (name + ".json");
    const auto result = RunProcess(
        BRINDLE_EXECUTABLE, {"--headless", "--autoplay", "--stages", "3", "--frames", "12000", "--seed", "41",
                             "--ads", "instant", "--now", "2026-03-27T10:00:00", "--save-dir",
                             (dir.Path() / name).string(), "--report", report.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return ReadReport(report);
  };
  const nlohmann::json first = play("first");
  const nlohmann::json second = play("second");
  EXPECT_EQ(first["stages"].size(), 3u) << first["stages"].dump(2);
  EXPECT_EQ(first["stages"], second["stages"]);
  EXPECT_EQ(first["final"], second["final"]);
  EXPECT_EQ(first["frames"], second["frames"]);
}

// A run that ends right after a stage's result (the player closes the game on the reward or daily reward
// screen that follows) keeps what it earned, and the next launch goes on after that stage: a won stage is
// settled in the store once its pay is granted, so it is never played or paid a second time.
TEST(ProgressDurabilityTest, ARunEndingOnTheScreensAfterAWinNeverReplaysOrRepaysThatStage) {
  testsupport::TempDir dir;
  const auto save = dir.Path() / "save";
  int storedStage = 1;
  std::vector<int> wonStages;
  for (int run = 1; run <= 8; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const auto report = dir.Path() / ("run" + std::to_string(run) + ".json");
    const auto result =
        RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--autoplay", "--stages", "1", "--frames", "6000",
                                        "--seed", "17", "--ads", "instant", "--now", "2026-03-27T10:00:00",
                                        "--save-dir", save.string(), "--report", report.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json json = ReadReport(report);
    ASSERT_EQ(json["stages"].size(), 1u) << json["stages"].dump();
    const nlohmann::json& stage = json["stages"][0];
    EXPECT_EQ(stage["stage"].get<int>(), storedStage) << "the run plays the stage the store names";
    // The pay is granted when the total shows; the run ends as the result is left. (Before playing,
    // the bot may have spent coins in the shop.)
    EXPECT_GE(stage["coinsAfter"].get<int>(), stage["pay"].get<int>()) << stage.dump();
    EXPECT_EQ(json["final"]["CoinCount"], stage["coinsAfter"]) << stage.dump();
    const bool won = stage["result"] == "victory";
    if (won) wonStages.push_back(stage["stage"].get<int>());
    EXPECT_EQ(json["final"]["StageCount"].get<int>(), stage["stage"].get<int>() + (won ? 1 : 0))
        << stage.dump();
    storedStage = json["final"]["StageCount"].get<int>();
  }
  EXPECT_TRUE(std::is_sorted(wonStages.begin(), wonStages.end()) &&
              std::adjacent_find(wonStages.begin(), wonStages.end()) == wonStages.end())
      << "a won stage came again";
}

}  // namespace
