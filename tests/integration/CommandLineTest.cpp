#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "support/ProcessRunner.h"
#include "support/TempDir.h"

using testsupport::RunProcess;

namespace {

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

bool HasPrefsTable(const std::filesystem::path& database) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='prefs'", -1,
                     &statement, nullptr);
  const bool found = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return found;
}

TEST(CommandLineTest, HeadlessRunLeavesTheStoreAndAReport) {
  testsupport::TempDir dir;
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
  EXPECT_NEAR(json["gameSeconds"].get<double>(), 10.0, 1e-3);
  EXPECT_TRUE(json["stages"].is_array());
  EXPECT_TRUE(json["final"].is_object());
  for (const char* key : {"mean", "p50", "p99", "max"}) {
    ASSERT_TRUE(json["frameMs"].contains(key)) << key;
    EXPECT_GE(json["frameMs"][key].get<double>(), 0.0);
  }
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
  EXPECT_EQ(json["frames"], 40);
}

TEST(CommandLineTest, BadArgumentsExitWithTwoAndOneLine) {
  testsupport::TempDir dir;
  const std::vector<std::vector<std::string>> cases = {
      {"--no-such-option"},
      {"--frames", "many"},
      {"--frames", "-3"},
      {"--fixed-dt", "0"},
      {"--seed", "x"},
      {"--frames", "5", "--game-seconds", "1"},
      {"--data-dir", (dir.Path() / "missing").string()},
      {"stray"},
  };
  for (const auto& arguments : cases) {
    const auto result = RunProcess(BRINDLE_EXECUTABLE, arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments.front();
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
  }
}

TEST(CommandLineTest, UnusableSaveDirectoryExitsWithOneAndTouchesNothing) {
  testsupport::TempDir dir;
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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(CommandLineTest, SaveDirectoryFollowsXdgDataHome) {
  testsupport::TempDir dir;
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
  const auto broken = run(script("broken.txt", "wait 1\nfly 3 4\n"));
  EXPECT_EQ(broken.exitCode, 2);
  EXPECT_THAT(broken.err, testing::HasSubstr("broken.txt: line 2: unknown command \"fly\""));
}

TEST(CommandLineTest, MonkeyRunsAreRepeatable) {
  testsupport::TempDir dir;
  const auto run = [&](const char* name) {
    const auto report = dir.Path() / name;
    const auto result = RunProcess(
        BRINDLE_EXECUTABLE, {"--headless", "--frames", "400", "--seed", "9", "--monkey", "60", "--save-dir",
                             (dir.Path() / name).string() + "-save", "--report", report.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::ifstream in(report);
    return nlohmann::json::parse(in)["final"];
  };
  EXPECT_EQ(run("a.json"), run("b.json"));
}

TEST(CommandLineTest, VersionAndHelp) {
  const auto version = RunProcess(BRINDLE_EXECUTABLE, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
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
