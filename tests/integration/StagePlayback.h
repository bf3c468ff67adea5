#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestGame.h"

namespace integration {

// The authored data of the source tree.
std::filesystem::path SourceDataDirectory();
nlohmann::json ReadJsonFile(const std::filesystem::path& file);
// The stage row of that id in the group's table.
nlohmann::json AuthoredStageRow(const std::string& group, int id);

// A run of the whole game as the executable runs it headless, in this process: every part, the desktop
// services with house ads completing at once, the report written at the end.
struct GameRun {
  // What an earlier launch left; a fresh install when empty.
  std::optional<testsupport::StoredSave> save;
  std::uint64_t seed = 1;
  // Ends a run that stalls.
  std::int64_t frames = 20000;
  // The bot plays, and the run ends once it has left this many stages through their result.
  std::optional<int> autoplayStages;
  std::optional<int> monkeyEvents;
  // The local wall clock at start, ISO-8601.
  std::optional<std::string> now;
};

// How a run ended: the exit code, the errors it logged, its report and the store it left.
struct GameRunResult {
  int exitCode = 0;
  std::vector<std::string> errors;
  nlohmann::json report;
  std::map<std::string, std::string> stored;
  std::string integrity;
};

// Plays the run in a fresh save directory.
GameRunResult Play(const GameRun& run);
// Plays seeded random pointer events from a save left on the group's stage.
GameRunResult MonkeyOnStage(const std::string& group, int stage, int events, std::int64_t frames,
                            std::uint64_t seed);
// Adds a gtest failure unless the run ended with exit code 0, logged no error, left a sound store and
// timed its frames.
void ExpectEndedCleanly(const GameRunResult& result);
// Plays one stage of the group with the bot and returns the report's entry for it (null when none ended).
nlohmann::json AutoplayOneStage(const std::string& group, int stage, std::uint64_t seed);

// The bot plays the group's stage with seed 1: adds a gtest failure unless the report shows a victory of
// the kind on that stage, with at least one star and the pay of its stars. Returns the stars.
int ExpectAVictoryPaidForItsStars(const std::string& group, int stage, const std::string& kind);
// Adds a gtest failure unless the bot wins at least nine of ten seeded plays of the group's stage.
void ExpectTheBotWinsNineOfTenSeeds(const std::string& group, int stage, const std::string& kind);

}  // namespace integration
