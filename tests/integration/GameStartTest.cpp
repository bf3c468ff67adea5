/*
 * Launches the real executable for 120 headless frames and inspects the files it leaves in the
 * save directory. Launch starts the process with a fixed clock and seed, StoredValue reads the
 * SQLite file afterwards, and Store plants a value between two launches. The tests cover a first
 * launch, relaunches over an existing save, and a start with damaged data. The database is opened
 * here after RunProcess has returned the launch's result, so the checks see what was written to
 * disk rather than the game's memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "support/ProcessRunner.h"
#include "support/TempDir.h"

using testsupport::RunProcess;

namespace {

// Reads one value of the prefs table as text ("" when absent), straight from the SQLite file.
std::string StoredValue(const std::filesystem::path& database, const std::string& key) {
  // The file is opened read-only, so a check can neither create a missing database nor change what
  // a later launch finds.
  sqlite3* db = nullptr;
  sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr);
  // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
  sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::string value;
  // With no matching row the step does not return SQLITE_ROW and the value stays empty. Numbers
  // come back as text, which is why the tests compare with strings such as "10".
  if (sqlite3_step(statement) == SQLITE_ROW)
    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// Inserts the value or overwrites the one stored under the key. The statement does not create the
// prefs table, so a launch must have set up the database first.
void Store(const std::filesystem::path& database, const std::string& key, int value) {
  sqlite3* db = nullptr;
  sqlite3_open(database.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(
      db, "INSERT INTO prefs(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
      -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(statement, 2, value);
  sqlite3_step(statement);
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// The fixed clock matters to the reminder times checked below, and the fixed seed makes the group
// draw repeatable. Tests that compare draws pass another seed; extra arguments go after the
// standard ones.
testsupport::ProcessResult Launch(const std::filesystem::path& save, std::vector<std::string> extra = {},
                                  const std::string& seed = "3") {
  std::vector<std::string> arguments = {"--headless",  "--frames", "120",
                                        "--seed",      seed,       "--save-dir",
                                        save.string(), "--now",    "2026-03-27T10:00:00"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return RunProcess(BRINDLE_EXECUTABLE, arguments);
}

TEST(GameStartTest, FreshInstallStoresDefaultsVersionRemindersAndAnalytics) {
  testsupport::TempDir dir;
  const auto result = Launch(dir.Path(), {"--app-version", "1.2.3"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto db = dir.Path() / "player.db";
  EXPECT_EQ(StoredValue(db, "Version"), "v1.2.3");
  EXPECT_EQ(StoredValue(db, "InterstitialAdInterval"), "10");
  for (const char* level : {"WallpaperLevel", "DecorLevel", "GoodsLevel"})
    EXPECT_EQ(StoredValue(db, level), "0");
  for (const char* lastBought : {"LastBoughtWallpaperLevelByRewardedAd", "LastBoughtDecorLevelByRewardedAd",
                                 "LastBoughtGoodsLevelByRewardedAd"}) {
    EXPECT_EQ(StoredValue(db, lastBought), "-1");
  }
  // The group is drawn at random, so the test accepts each of the three names instead of depending
  // on what seed 3 gives.
  EXPECT_THAT(StoredValue(db, "MasterDataName"), testing::AnyOf("MasterDataM", "MasterDataN", "MasterDataO"));
  // The flow, the overlay and the skin displays read these at launch, which stores their defaults.
  EXPECT_EQ(StoredValue(db, "StageCount"), "1");
  EXPECT_EQ(StoredValue(db, "CoinCount"), "0");
  EXPECT_EQ(StoredValue(db, "ScannerSkinName"), "ScannerNormal");
  EXPECT_EQ(StoredValue(db, "CartSkinName"), "Cart0");
  EXPECT_EQ(StoredValue(db, "AcquiredScannerSkinNames"), "ScannerNormal");
  EXPECT_EQ(StoredValue(db, "AcquiredCartSkinNames"), "Cart0");

  std::ifstream notifications(dir.Path() / "notifications.json");
  const auto schedule = nlohmann::json::parse(notifications);
  ASSERT_EQ(schedule["pending"].size(), 7u);
  // The first 19 characters are the date and time down to the seconds; whatever follows them is
  // left out of the comparison. The launch is at 10:00, so the first reminder is due the same
  // evening, 11 hours later.
  EXPECT_EQ(schedule["pending"][0]["fireTime"].get<std::string>().substr(0, 19), "2026-03-27T21:00:00");

  std::ifstream analytics(dir.Path() / "analytics.jsonl");
  std::string first;
  std::getline(analytics, first);
  EXPECT_EQ(nlohmann::json::parse(first)["type"], "init");
}

TEST(GameStartTest, TheGroupDrawnAtTheFirstLaunchIsKept) {
  testsupport::TempDir dir;
  ASSERT_EQ(Launch(dir.Path()).exitCode, 0);
  const std::string group = StoredValue(dir.Path() / "player.db", "MasterDataName");
  // Several seeds other than the first launch's 3 are tried, because a single new draw could land
  // on the same group by chance and hide that it was drawn again.
  for (const char* seed : {"11", "12", "13"}) {
    ASSERT_EQ(Launch(dir.Path(), {}, seed).exitCode, 0);
    EXPECT_EQ(StoredValue(dir.Path() / "player.db", "MasterDataName"), group);
  }
}

TEST(GameStartTest, AnOutOfRangeStoredValueIsCorrectedAtTheNextLaunch) {
  testsupport::TempDir dir;
  ASSERT_EQ(Launch(dir.Path()).exitCode, 0);
  Store(dir.Path() / "player.db", "DecorLevel", 999);
  Store(dir.Path() / "player.db", "InterstitialAdInterval", 30);
  ASSERT_EQ(Launch(dir.Path()).exitCode, 0);
  EXPECT_EQ(StoredValue(dir.Path() / "player.db", "InterstitialAdInterval"), "10");
  const int decor = std::stoi(StoredValue(dir.Path() / "player.db", "DecorLevel"));
  // A result above 0 shows that the level was lowered to a limit and not reset to its default of
  // 0.
  EXPECT_GT(decor, 0);
  EXPECT_LT(decor, 999) << "clamped to the table's highest decor level";
}

TEST(GameStartTest, BrokenMasterDataExitsWithTwoNamingTheFile) {
  testsupport::TempDir dir;
  const auto data = dir.Path() / "data";
  std::filesystem::copy(std::filesystem::path(BRINDLE_SOURCE_DIR) / "data", data,
                        std::filesystem::copy_options::recursive);
  // Opening the stream truncates the copied table, and the text leaves its array and object
  // unclosed, so it cannot parse. The temporary stream is destroyed at the end of the statement,
  // which flushes the file before the launch reads it.
  std::ofstream(data / "masterdata" / "MasterDataN.json") << "{ \"name\": \"MasterDataN\", \"stage\": [";
  const auto result = Launch(dir.Path() / "save", {"--data-dir", data.string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_THAT(result.err, testing::HasSubstr("MasterDataN.json"));
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

}  // namespace
