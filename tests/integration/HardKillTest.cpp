/*
 * Kills the game at varying moments and checks that the save it leaves is intact and usable. The
 * first test kills three autoplay runs in a row on one save, carrying the stored stage from round
 * to round, then relaunches normally. The second kills first launches within their first 400 ms,
 * with a new directory for each attempt. LiveRun follows the output and does the killing; the
 * database is read after the process has been reaped, so nothing is still writing to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "LiveRun.h"
#include "StoredStateChecks.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path DataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";

// Runs that die at any moment keep a sound save holding every stage they finished, and the next launch
// resumes from it.
TEST(HardKillTest, KilledRunsKeepASoundSaveWithEveryFinishedStage) {
  testsupport::TempDir dir;
  const auto save = dir.Path() / "save";
  const auto database = save / "player.db";
  // A constant seed repeats the same sequence of draws in every run of the test; the exact instant
  // of a kill still depends on the machine's speed.
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> stagesBeforeKill(1, 2);
  std::uniform_int_distribution<int> millisecondsAfter(0, 1500);
  int largestFinished = 0;
  // A new save starts at stage 1, so the first round is expected to begin there.
  int storedBefore = 1;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    integration::LiveRun run({"--headless", "--autoplay", "--stages", "1000", "--seed", std::to_string(round),
                              "--ads", "instant", "--now", "2026-03-27T10:00:00", "--save-dir",
                              save.string()});
    const auto stages = static_cast<std::size_t>(stagesBeforeKill(random));
    // Stopping here on failure also guarantees at least one finished stage, which front() below
    // needs.
    ASSERT_TRUE(run.ReadUntilStages(stages, std::chrono::minutes(4))) << run.Output();
    run.ReadFor(std::chrono::milliseconds(millisecondsAfter(random)));
    run.Kill();

    EXPECT_EQ(run.FinishedStages().front(), storedBefore) << "the run resumes at the stored stage";
    for (int stage : run.FinishedStages()) largestFinished = std::max(largestFinished, stage);
    ASSERT_EQ(integration::IntegrityCheck(database), "ok");
    storedBefore = integration::StoredStage(database);
    // If round 1 finishes stages 1 and 2, the save must hold at least 2, and round 2 must then
    // begin at exactly the stage stored. The maximum is kept across rounds, so a later kill may
    // not lose earlier progress either.
    EXPECT_GE(storedBefore, largestFinished) << run.Output();
    integration::ExpectStoredValuesInRange(integration::StoredValues(database), DataDirectory);
  }
  const auto relaunch = testsupport::RunProcess(
      BRINDLE_EXECUTABLE, {"--headless", "--frames", "120", "--save-dir", save.string()});
  EXPECT_EQ(relaunch.exitCode, 0) << relaunch.err;
  EXPECT_EQ(integration::IntegrityCheck(database), "ok");
  // This launch has no --autoplay, so the stored stage must come through it unchanged.
  EXPECT_EQ(integration::StoredStage(database), storedBefore);
}

// A first launch killed while it sets up the save (creating the database, storing the defaults) leaves
// nothing that stops the next launch.
TEST(HardKillTest, AFirstLaunchKilledDuringSetUpLeavesASaveThatStarts) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> millisecondsAlive(5, 400);
  for (int attempt = 0; attempt < 4; ++attempt) {
    testsupport::TempDir dir;
    const int alive = millisecondsAlive(random);
    SCOPED_TRACE("killed after " + std::to_string(alive) + " ms");
    {
      // The inner scope ends the run: the destructor of LiveRun kills and reaps the process before
      // the relaunch opens the same save.
      integration::LiveRun run(
          {"--headless", "--autoplay", "--stages", "5", "--seed", "4", "--save-dir", dir.Path().string()});
      run.ReadFor(std::chrono::milliseconds(alive));
    }
    const auto relaunch = testsupport::RunProcess(
        BRINDLE_EXECUTABLE, {"--headless", "--frames", "60", "--save-dir", dir.Path().string()});
    EXPECT_EQ(relaunch.exitCode, 0) << relaunch.err;
    EXPECT_EQ(integration::IntegrityCheck(dir.Path() / "player.db"), "ok");
    integration::ExpectStoredValuesInRange(integration::StoredValues(dir.Path() / "player.db"),
                                           DataDirectory);
  }
}

}  // namespace
