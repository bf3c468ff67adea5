/*
 * Runs the game's executable with good and bad command lines and checks exit statuses, messages,
 * the JSON report and the stored state. RunProcess serves runs that end by themselves. LiveRun
 * serves tests that signal or share a save with a running game, which first wait until it has
 * finished a stage, and a run that needs a time limit. The statuses tell outcomes apart: 0 for
 * success, 1 for a save that cannot be used, 2 for refused arguments or scripts, 3 for a failed
 * script expectation and 128 plus the number for a signal.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "LiveRun.h"
#include "StoredStateChecks.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

using testsupport::RunProcess;

namespace {

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Opens the file read-only, so asking about a missing store gives false and does not create an
// empty one.
bool HasPrefsTable(const std::filesystem::path& database) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, and it still has to be
    // closed.
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* statement = nullptr;
  // If this fails, for example on a file that is no database, the statement stays null. Stepping
  // it then does not return SQLITE_ROW, so the answer is false, and finalizing null does nothing.
  sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='prefs'", -1,
                     &statement, nullptr);
  const bool found = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 1;
  // The statement must be finalized first, because sqlite3_close refuses to close a connection
  // that still has one open.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return found;
}

TEST(CommandLineTest, HeadlessRunLeavesTheStoreAndAReport) {
  testsupport::TempDir dir;
  // Neither level exists yet, so the run also shows that the game creates the missing parent
  // directories.
  const auto save = dir.Path() / "save" / "nested";
  const auto report = dir.Path() / "report.json";
  const auto result =
      RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--frames", "600", "--seed", "1", "--save-dir",
                                      save.string(), "--report", report.string(), "--app-version", "9.9"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(HasPrefsTable(save / "player.db"));

  std::ifstream in(report);
  const nlohmann::json json = nlohmann::json::parse(in);
  EXPECT_EQ(json["version"], "9.9");
  EXPECT_EQ(json["seed"], 1);
  EXPECT_EQ(json["frames"], 600);
  // 600 frames in 10 seconds means a default step of 1/60 second. The tolerance leaves room for
  // the rounding of that step.
  EXPECT_NEAR(json["gameSeconds"].get<double>(), 10.0, 1e-3);
  EXPECT_TRUE(json["stages"].is_array());
  EXPECT_TRUE(json["final"].is_object());
  for (const char* key : {"mean", "p50", "p99", "max"}) {
    // The object is const, and reading a missing key with [] from const JSON is undefined, so the
    // key is checked first with an ASSERT.
    ASSERT_TRUE(json["frameMs"].contains(key)) << key;
    EXPECT_GE(json["frameMs"][key].get<double>(), 0.0);
  }
  // Frame times depend on the machine, so only their sign and their order are checked, not their
  // size.
  EXPECT_LE(json["frameMs"]["p50"].get<double>(), json["frameMs"]["max"].get<double>());
}

TEST(CommandLineTest, GameSecondsLimitCountsGameTime) {
  testsupport::TempDir dir;
  const auto report = dir.Path() / "report.json";
  const auto result =
      RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--game-seconds", "2", "--fixed-dt", "0.05", "--save-dir",
                                      dir.Path().string(), "--report", report.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::ifstream in(report);
  const nlohmann::json json = nlohmann::json::parse(in);
  // 2 seconds at 0.05 each is 40 frames. 0.05 has no exact binary form, so the exact count also
  // shows that rounding adds or drops no frame at the limit.
  EXPECT_EQ(json["frames"], 40);
}

TEST(CommandLineTest, BadArgumentsExitWithTwoAndOneLine) {
  // A file that exists but is no recording, so the --replay cases are not refused merely because
  // the path is missing.
  const std::string readme = std::string(BRINDLE_SOURCE_DIR) + "/README.md";
  testsupport::TempDir dir;
  // The option at fault comes first in each case, because the loop looks for that element in the
  // message. Some values are valid alone and refused together, such as --frames with
  // --game-seconds. The long seed is 2^64, one more than an unsigned 64-bit number can hold.
  const std::vector<std::vector<std::string>> cases = {
      {"--no-such-option"},
      {"--frames", "many"},
      {"--frames", "-3"},
      {"--fixed-dt", "0"},
      {"--seed", "x"},
      {"--frames", "5", "--game-seconds", "1"},
      {"--data-dir", (dir.Path() / "missing").string()},
      {"stray"},
      // Values a number option would once take and then never end, or silently change.
      {"--fixed-dt", "nan"},
      {"--fixed-dt", "inf"},
      {"--game-seconds", "nan"},
      {"--game-seconds", "-inf"},
      {"--game-seconds", "1e400"},
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"--frames", "1e400"},
      {"--monkey", "-5"},
      // Empty paths would quietly mean the player's real save, or no report at all.
      {"--save-dir", ""},
      {"--data-dir", ""},
      {"--report", ""},
      {"--script", ""},
      {"--now", ""},
      {"--record", ""},
      {"--replay", ""},
      // A replay brings its own seed, input and save.
      {"--replay", readme, "--seed", "3"},
      {"--replay", readme, "--autoplay"},
      {"--replay", readme, "--save-dir", dir.Path().string()},
      {"--replay-anyway"},
  };
  for (const auto& arguments : cases) {
    const auto result = RunProcess(BRINDLE_EXECUTABLE, arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments.front();
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    // One readable line: no 309-digit bounds.
    EXPECT_LT(result.err.size(), 160u) << result.err;
    // Cases of a single argument are held only to the status, the line count and the length, not
    // to naming the argument.
    if (arguments.size() > 1) {
      EXPECT_THAT(result.err, testing::HasSubstr(arguments.front())) << result.err;
    }
  }
}

// The report and the screenshot replace only a regular file, or make a new one; a FIFO or a device at
// the path stays as it is, and the run does not start.
TEST(CommandLineTest, ReportAndScreenshotGoOnlyToRegularFilesOrNewPaths) {
  testsupport::TempDir dir;
  const auto fifo = dir.Path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const auto save = (dir.Path() / "save").string();
  // The path must stay the third argument of each case, since the checks read it as arguments[2].
  // The second string is the kind of file the message has to mention.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--headless", "--report", fifo.string()}, "FIFO"},
      {{"--headless", "--report", "/dev/null"}, "character device"},
      {{"--headless", "--report", dir.Path().string()}, "directory"},
      {{"--offscreen", "--screenshot", fifo.string()}, "FIFO"},
      {{"--offscreen", "--screenshot", "/dev/null"}, "character device"},
  };
  // Taken by value, because the loop appends the common arguments to its own copy.
  for (auto [arguments, kind] : cases) {
    arguments.insert(arguments.end(), {"--frames", "5", "--save-dir", save});
    const auto result = RunProcess(BRINDLE_EXECUTABLE, arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments[2];
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    EXPECT_THAT(result.err, testing::HasSubstr("\"" + arguments[2] + "\""));
    EXPECT_THAT(result.err, testing::HasSubstr(kind));
  }
  // Had the game moved a finished file over either path, the type found here would be a regular
  // file.
  EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(std::filesystem::status("/dev/null").type(), std::filesystem::file_type::character);

  // A regular file is replaced, and a FIFO at the name temporary files once shared is never used.
  const auto report = dir.Path() / "report.json";
  std::ofstream(report) << "an older report";
  // Opening this FIFO to write would normally block for want of a reader, so a game that used the
  // name would hang instead of finishing.
  ASSERT_EQ(::mkfifo((report.string() + ".tmp").c_str(), 0644), 0);
  const auto result = RunProcess(
      BRINDLE_EXECUTABLE, {"--headless", "--frames", "5", "--save-dir", save, "--report", report.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::ifstream in(report);
  EXPECT_EQ(nlohmann::json::parse(in)["frames"], 5);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  // Comparing the whole sorted listing also shows that no temporary file of the run is left
  // behind.
  EXPECT_EQ(left, (std::vector<std::string>{"fifo", "report.json", "report.json.tmp", "save"}));
}

// SIGTERM, SIGINT and SIGHUP end the run after its frame: the report is written, the store closed with no
// log left beside it, and the exit status is the conventional 128 + the signal's number.
TEST(CommandLineTest, StopSignalsEndTheRunCleanly) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    testsupport::TempDir dir;
    const auto save = dir.Path() / "save";
    const auto report = dir.Path() / "report.json";
    // The high stage count keeps the game from finishing by itself before the signal arrives.
    integration::LiveRun run({"--headless", "--autoplay", "--stages", "1000", "--seed", "8", "--save-dir",
                              save.string(), "--report", report.string()});
    // Waiting for a finished stage makes sure the game is well past its start and has progress to
    // store and report.
    ASSERT_TRUE(run.ReadUntilStages(1, std::chrono::minutes(4))) << run.Output();
    run.Signal(signal);
    const auto exitCode = run.WaitForExit(std::chrono::minutes(2));
    ASSERT_TRUE(exitCode) << "still running after the signal";
    // For SIGTERM, number 15, this is 143.
    EXPECT_EQ(*exitCode, 128 + signal);
    EXPECT_EQ(run.Errors(), "");
    // SQLite deletes the write-ahead log when the last connection closes cleanly, so a log that
    // remains would mean the store was not closed.
    EXPECT_FALSE(std::filesystem::exists(save / "player.db-wal"));
    EXPECT_EQ(integration::IntegrityCheck(save / "player.db"), "ok");
    std::ifstream in(report);
    const nlohmann::json json = nlohmann::json::parse(in);
    EXPECT_GE(json["stages"].size(), 1u);
    // The report and the store must agree on the stage, so neither may be written from an earlier
    // state than the other.
    EXPECT_EQ(json["final"]["StageCount"], integration::StoredStage(save / "player.db"));
  }
}

// Two games on one save would overwrite each other's progress: the second is refused while the first runs,
// and the save is free again once the first has ended.
TEST(CommandLineTest, ASecondGameOnTheSameSaveIsRefused) {
  testsupport::TempDir dir;
  const auto save = (dir.Path() / "save").string();
  integration::LiveRun first(
      {"--headless", "--autoplay", "--stages", "1000", "--seed", "3", "--save-dir", save});
  // The first game must already hold the save before the second starts, or the wrong one could be
  // refused.
  ASSERT_TRUE(first.ReadUntilStages(1, std::chrono::minutes(4))) << first.Output();
  const auto second = RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--frames", "30", "--save-dir", save});
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(LineCount(second.err), 1) << second.err;
  EXPECT_THAT(second.err, testing::HasSubstr(save + " is in use by another running game"));
  // Another finished stage after the refusal shows that the second launch did not disturb the
  // first.
  EXPECT_TRUE(first.ReadUntilStages(2, std::chrono::minutes(4)))
      << "the first game stopped: " << first.Output();
  first.Signal(SIGTERM);
  // WaitForExit gives an empty optional when time runs out, which compares unequal to a number, so
  // a hang fails here as well.
  ASSERT_EQ(first.WaitForExit(std::chrono::minutes(2)), 128 + SIGTERM);
  const auto later = RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--frames", "30", "--save-dir", save});
  EXPECT_EQ(later.exitCode, 0) << later.err;
}

// A headless monkey run with no other limit ends once its events are done.
TEST(CommandLineTest, HeadlessMonkeyRunsEndAfterTheirEvents) {
  testsupport::TempDir dir;
  const auto report = dir.Path() / "report.json";
  integration::LiveRun run({"--headless", "--monkey", "25", "--seed", "4", "--save-dir",
                            (dir.Path() / "save").string(), "--report", report.string()});
  const auto exitCode = run.WaitForExit(std::chrono::minutes(2));
  ASSERT_TRUE(exitCode) << "the run did not end after its events";
  EXPECT_EQ(*exitCode, 0) << run.Errors();
  std::ifstream in(report);
  // More frames than events means the run went on for longer than one frame per event.
  EXPECT_GT(nlohmann::json::parse(in)["frames"].get<int>(), 25);
}

TEST(CommandLineTest, UnusableSaveDirectoryExitsWithOneAndTouchesNothing) {
  testsupport::TempDir dir;
  // No directory can be made below a regular file, not even by root, so the test does not depend
  // on the user's permissions.
  const auto blocker = dir.Path() / "file";
  std::ofstream(blocker) << "not a directory";
  const auto result = RunProcess(BRINDLE_EXECUTABLE,
                                 {"--headless", "--frames", "1", "--save-dir", (blocker / "save").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(LineCount(result.err), 1) << result.err;
  EXPECT_THAT(result.err, testing::HasSubstr((blocker / "save").string()));
  std::ifstream in(blocker);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "not a directory");
  // The {} is the end iterator. A distance of 1 means the blocking file is still the only entry.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(CommandLineTest, SaveDirectoryFollowsXdgDataHome) {
  testsupport::TempDir dir;
  // Going through env sets the variable for the game alone and leaves the test process's own
  // environment as it was. With no --save-dir, the game has to choose the directory itself.
  const auto result = RunProcess("/usr/bin/env", {"XDG_DATA_HOME=" + dir.Path().string(), BRINDLE_EXECUTABLE,
                                                  "--headless", "--frames", "1"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "brindle-mart" / "player.db"));
}

TEST(CommandLineTest, ScriptsPassFailOrAreRefused) {
  testsupport::TempDir dir;
  const auto script = [&](const std::string& name, const std::string& text) {
    const auto file = dir.Path() / name;
    std::ofstream(file) << text;
    return file.string();
  };
  // The three scripts share one save directory, so the later ones start from what the earlier runs
  // stored.
  const auto run = [&](const std::string& file) {
    return RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--frames", "300", "--save-dir",
                                           (dir.Path() / "save").string(), "--script", file});
  };
  const auto passing = run(script("pass.txt",
                                  "# the start sequence has stored the interval\nwait 2\ntap 270 480\n"
                                  "expect InterstitialAdInterval 10\nquit\n"));
  EXPECT_EQ(passing.exitCode, 0) << passing.err;
  const auto failing = run(script("fail.txt", "wait 1\nexpect CoinCount 999\n"));
  EXPECT_EQ(failing.exitCode, 3);
  EXPECT_THAT(failing.err, testing::HasSubstr("fail.txt: line 2: expected CoinCount = 999"));
  EXPECT_EQ(LineCount(failing.err), 1) << failing.err;
  // An unknown command gives 2, like a bad argument, while a well-formed script whose expectation
  // fails gives 3.
  const auto broken = run(script("broken.txt", "wait 1\nfly 3 4\n"));
  EXPECT_EQ(broken.exitCode, 2);
  EXPECT_THAT(broken.err, testing::HasSubstr("broken.txt: line 2: unknown command \"fly\""));
}

TEST(CommandLineTest, MonkeyRunsAreRepeatable) {
  testsupport::TempDir dir;
  // Each run gets its own save, since the second would otherwise start from the progress of the
  // first.
  const auto run = [&](const char* name) {
    const auto report = dir.Path() / name;
    const auto result = RunProcess(
        BRINDLE_EXECUTABLE, {"--headless", "--frames", "400", "--seed", "9", "--monkey", "60", "--save-dir",
                             (dir.Path() / name).string() + "-save", "--report", report.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::ifstream in(report);
    // Only the final state is compared, because the report also holds frame times, which differ
    // from run to run.
    return nlohmann::json::parse(in)["final"];
  };
  EXPECT_EQ(run("a.json"), run("b.json"));
}

TEST(CommandLineTest, VersionAndHelp) {
  const auto version = RunProcess(BRINDLE_EXECUTABLE, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // Only the name and the space after it are fixed, so the test survives a change of version
  // number.
  EXPECT_THAT(version.out, testing::StartsWith("brindle-mart "));
  const auto help = RunProcess(BRINDLE_EXECUTABLE, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option :
       {"--headless", "--save-dir", "--data-dir", "--seed", "--fixed-dt", "--frames", "--game-seconds",
        "--report", "--app-version", "--offscreen", "--screenshot", "--script", "--monkey", "--now"}) {
    EXPECT_THAT(help.out, testing::HasSubstr(option));
  }
}

}  // namespace
