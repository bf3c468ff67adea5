#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace integration {

// The authored data of the source tree.
std::filesystem::path SourceDataDirectory();
nlohmann::json ReadJsonFile(const std::filesystem::path& file);
// The stage row of that id in the group's table.
nlohmann::json AuthoredStageRow(const std::string& group, int id);
// Makes a save in saveDirectory whose next stage is the given stage of the group.
void PrepareSaveAtStage(const std::filesystem::path& saveDirectory, const std::string& group, int stage);
// Plays one stage with the bot and returns the report's entry for it (null when none ended).
nlohmann::json AutoplayOneStage(const std::filesystem::path& saveDirectory, int seed);

}  // namespace integration
