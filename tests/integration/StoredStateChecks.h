#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace integration {

// Every row of the prefs table of a save, values as text; empty when the file cannot be read.
std::map<std::string, std::string> StoredValues(const std::filesystem::path& database);

// The stored stage counter of a save; 1 (its default) when none is stored.
int StoredStage(const std::filesystem::path& database);

// SQLite's own verdict on a database file: "ok" when sound, else the first problem it names.
std::string IntegrityCheck(const std::filesystem::path& database);

// The highest level of each interior upgrade table of one master data group.
struct LevelMaximums {
  int wallpaper = 0;
  int decor = 0;
  int goods = 0;
};
LevelMaximums ReadLevelMaximums(const std::filesystem::path& dataDirectory, const std::string& group);

// A stored comma-separated list of names, in order.
std::vector<std::string> SplitNames(const std::string& names);

// Adds a gtest failure for every stored value outside what a player can reach: stage counter at least 1,
// interior levels within their group's tables, the default skins owned and the chosen skins among those.
void ExpectStoredValuesInRange(const std::map<std::string, std::string>& values,
                               const std::filesystem::path& dataDirectory);

}  // namespace integration
