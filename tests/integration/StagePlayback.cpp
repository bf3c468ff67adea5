/*
 * Runs the game inside the test process and gathers what it leaves behind: exit code, errors,
 * report, stored values and database integrity. `Play` does the work; the other helpers fill in a
 * `GameRun` for it or check its result. Every run has its own temporary directory, so runs share
 * no save, and a result holds values already read from the files.
 */
#include "StagePlayback.h"

#include <gtest/gtest.h>

#include <fstream>

#include "StoredStateChecks.h"
#include "engine/services/LocalTime.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace integration {

std::filesystem::path SourceDataDirectory() {
  return std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// Finds the row by its `id`, not by its position in the table, and gives a null value when no row
// has it.
nlohmann::json AuthoredStageRow(const std::string& group, int id) {
  const nlohmann::json table = ReadJsonFile(SourceDataDirectory() / "masterdata" / (group + ".json"));
  for (const auto& row : table["stage"]) {
    if (row["id"] == id) return row;
  }
  return {};
}

GameRunResult Play(const GameRun& run) {
  testsupport::TempDir directory;
  const std::filesystem::path report = directory.Path() / "report.json";
  testsupport::TestGame::Setup setup;
  setup.saveDirectory = directory.Path();
  setup.save = run.save;
  setup.seed = run.seed;
  setup.parts = Brindle::Scene::GameSceneParts::All();
  setup.fakeServices = false;
  setup.options.autoplay = run.autoplayStages.has_value();
  setup.options.stages = run.autoplayStages;
  // The callback holds references to `report` and `run`, so it may only be called while this
  // function is running.
  setup.engineOptions = [&](engine::app::ApplicationOptions& options) {
    options.frames = run.frames;
    options.monkeyEvents = run.monkeyEvents;
    options.reportPath = report;
    if (run.now) options.now = engine::services::LocalTime::Parse(*run.now);
  };
  GameRunResult result;
  {
    // The capture is declared before the game, so it also hears errors logged while the game is
    // built and is destroyed after it. The block ends the game before the report and the database
    // are read below.
    testsupport::LogCapture log;
    testsupport::TestGame game(setup);
    result.exitCode = game.Run();
    // The game's objects go while the services they report to are still bound, as at the executable's end.
    game.GetScene().DestroyAllNow();
    // The store belongs to the running application, so a failed write has to be fetched before the
    // block closes.
    if (const auto& failure = game.application->GetStore().WriteFailure()) result.errors.push_back(*failure);
    for (const std::string& error : log.Texts(engine::LogLevel::Error)) result.errors.push_back(error);
  }
  if (std::filesystem::exists(report)) result.report = ReadJsonFile(report);
  result.stored = StoredValues(directory.Path() / "player.db");
  result.integrity = IntegrityCheck(directory.Path() / "player.db");
  return result;
}

GameRunResult MonkeyOnStage(const std::string& group, int stage, int events, std::int64_t frames,
                            std::uint64_t seed) {
  GameRun run;
  run.save = testsupport::StoredSave::AtStage(group, stage);
  run.seed = seed;
  run.monkeyEvents = events;
  run.frames = frames;
  return Play(run);
}

void ExpectEndedCleanly(const GameRunResult& result) {
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.errors.empty()) << testing::PrintToString(result.errors);
  EXPECT_EQ(result.integrity, "ok");
  EXPECT_GT(result.report["frameMs"]["max"].get<double>(), 0);
}

// Gives the report's entry for the first stage, or null when none ended. A bad exit code is noted
// as a failure without stopping, so the caller can still examine the entry.
nlohmann::json AutoplayOneStage(const std::string& group, int stage, std::uint64_t seed) {
  GameRun run;
  run.save = testsupport::StoredSave::AtStage(group, stage);
  run.seed = seed;
  run.autoplayStages = 1;
  const GameRunResult result = Play(run);
  EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(result.errors);
  const nlohmann::json stages = result.report.value("stages", nlohmann::json::array());
  return stages.empty() ? nlohmann::json{} : stages[0];
}

// Returns the stars earned, or 0 after a recorded failure when no stage ended. Any number of stars
// from 1 up is accepted.
int ExpectAVictoryPaidForItsStars(const std::string& group, int stage, const std::string& kind) {
  const nlohmann::json played = AutoplayOneStage(group, stage, 1);
  if (played.is_null()) {
    ADD_FAILURE() << "no stage ended";
    return 0;
  }
  EXPECT_EQ(played["stage"], stage);
  EXPECT_EQ(played["kind"], kind);
  EXPECT_EQ(played["result"], "victory");
  const int stars = played["stars"];
  EXPECT_GE(stars, 1);
  // The star count picks the table column: 2 stars are compared with `pay2`.
  EXPECT_EQ(played["pay"], AuthoredStageRow(group, stage)["pay" + std::to_string(stars)])
      << "the stars choose the pay";
  return stars;
}

// Plays the stage once for each seed from 1 to 10 and lets one of them miss: 9 wins pass, 8 fail.
// A victory on another kind of stage does not count. The entries are kept so that a failure prints
// all ten outcomes.
void ExpectTheBotWinsNineOfTenSeeds(const std::string& group, int stage, const std::string& kind) {
  int wins = 0;
  std::vector<std::string> results;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    const nlohmann::json played = AutoplayOneStage(group, stage, seed);
    results.push_back(played.dump());
    if (played["result"] == "victory" && played["kind"] == kind) ++wins;
  }
  EXPECT_GE(wins, 9) << testing::PrintToString(results);
}

}  // namespace integration
