/*
 * Reads a save's SQLite database back and judges whether its key-value rows describe a state that
 * play can reach. StoredValues loads the prefs table into a map, from which StoredStage takes the
 * stage counter. ExpectStoredValuesInRange works on such a map and compares its levels with the
 * maximums that ReadLevelMaximums finds in the group's JSON tables. IntegrityCheck stands apart
 * and answers in text. The two functions that touch the database each open and close their own
 * connection, so calls share no state.
 */
#include "StoredStateChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

namespace integration {

namespace {

// Starts from 0, so an empty table gives 0 and then only a stored level of 0 is in range. Rows may
// come in any order: levels 2, 5, 1 give 5.
int HighestLevel(const nlohmann::json& rows) {
  int highest = 0;
  for (const nlohmann::json& row : rows) highest = std::max(highest, row.at("level").get<int>());
  return highest;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// A file that cannot be read yields an empty map and so also gives 1, the same answer as a save
// without the key. Text that does not begin with a number makes std::stoi throw.
int StoredStage(const std::filesystem::path& database) {
  const auto values = StoredValues(database);
  const auto found = values.find("StageCount");
  return found == values.end() ? 1 : std::stoi(found->second);
}

std::map<std::string, std::string> StoredValues(const std::filesystem::path& database) {
  std::map<std::string, std::string> values;
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new empty database. SQLite
  // can hand back a handle even when opening fails, so that path closes it too.
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return values;
  }
  sqlite3_stmt* statement = nullptr;
  // When there is no prefs table, preparing fails, the statement stays null and the map comes back
  // empty; sqlite3_finalize accepts null.
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      // SQLite owns this text only until the next step, so the map stores a copy. A NULL value
      // becomes an empty string.
      const auto* value = sqlite3_column_text(statement, 1);
      values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
          value ? reinterpret_cast<const char*>(value) : "";
    }
  }
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // one.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return values;
}

std::string IntegrityCheck(const std::filesystem::path& database) {
  if (!std::filesystem::exists(database)) return "no file " + database.string();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // Copied before closing, since the message belongs to the connection.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_close(db);
    return message;
  }
  sqlite3_stmt* statement = nullptr;
  std::string verdict;
  // Opening does not yet read the file's content, so a file that is no database is first noticed
  // here or in the step below; both report the connection's message. Only the first result row is
  // taken.
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
    verdict = sqlite3_errmsg(db);
  } else if (sqlite3_step(statement) == SQLITE_ROW) {
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  } else {
    verdict = sqlite3_errmsg(db);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return verdict;
}

LevelMaximums ReadLevelMaximums(const std::filesystem::path& dataDirectory, const std::string& group) {
  std::ifstream in(dataDirectory / "masterdata" / (group + ".json"));
  const nlohmann::json tables = nlohmann::json::parse(in);
  return {HighestLevel(tables.at("wallpaperUpdation")), HighestLevel(tables.at("decorUpdation")),
          HighestLevel(tables.at("goodsUpdation"))};
}

// An empty string gives an empty list. "a,,b" keeps the empty name in the middle, while "a," gives
// just "a".
std::vector<std::string> SplitNames(const std::string& names) {
  std::vector<std::string> split;
  std::stringstream stream(names);
  for (std::string name; std::getline(stream, name, ',');) split.push_back(name);
  return split;
}

void ExpectStoredValuesInRange(const std::map<std::string, std::string>& values,
                               const std::filesystem::path& dataDirectory) {
  // A key not stored yet reads as its default, as the game reads it.
  const std::map<std::string, std::string> defaults = {{"StageCount", "1"},
                                                       {"CoinCount", "0"},
                                                       {"WallpaperLevel", "0"},
                                                       {"DecorLevel", "0"},
                                                       {"GoodsLevel", "0"},
                                                       {"AcquiredScannerSkinNames", "ScannerNormal"},
                                                       {"AcquiredCartSkinNames", "Cart0"}};
  // A key stored with an empty value returns that empty value, not the default. A key in neither
  // map, such as an unset chosen skin, reads as empty.
  const auto value = [&](const std::string& key) {
    const auto found = values.find(key);
    if (found != values.end()) return found->second;
    const auto fallback = defaults.find(key);
    return fallback == defaults.end() ? std::string() : fallback->second;
  };
  const auto number = [&](const std::string& key) { return std::stoi(value(key)); };
  const std::string group = value("MasterDataName");
  // Ends the function on failure, because the group names the file read next. The group has no
  // default, so a save without it fails here.
  ASSERT_THAT(group, testing::AnyOf("MasterDataM", "MasterDataN", "MasterDataO"));
  const LevelMaximums maximums = ReadLevelMaximums(dataDirectory, group);
  EXPECT_GE(number("StageCount"), 1);
  EXPECT_GE(number("CoinCount"), 0);
  EXPECT_THAT(number("WallpaperLevel"), testing::AllOf(testing::Ge(0), testing::Le(maximums.wallpaper)));
  EXPECT_THAT(number("DecorLevel"), testing::AllOf(testing::Ge(0), testing::Le(maximums.decor)));
  EXPECT_THAT(number("GoodsLevel"), testing::AllOf(testing::Ge(0), testing::Le(maximums.goods)));

  const std::vector<std::string> scanners = SplitNames(value("AcquiredScannerSkinNames"));
  const std::vector<std::string> carts = SplitNames(value("AcquiredCartSkinNames"));
  EXPECT_TRUE(Contains(scanners, "ScannerNormal")) << value("AcquiredScannerSkinNames");
  EXPECT_TRUE(Contains(carts, "Cart0")) << value("AcquiredCartSkinNames");
  // A chosen skin the player does not own would be a skin given away.
  if (!value("ScannerSkinName").empty()) {
    EXPECT_TRUE(Contains(scanners, value("ScannerSkinName"))) << value("ScannerSkinName");
  }
  if (!value("CartSkinName").empty()) {
    EXPECT_TRUE(Contains(carts, value("CartSkinName"))) << value("CartSkinName");
  }
}

}  // namespace integration
