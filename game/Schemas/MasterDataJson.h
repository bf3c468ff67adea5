#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Brindle::Schemas {

// Reads one master data file: a regular file of bounded size holding JSON. Every fault raises a
// MasterDataError naming the file, and for a number no double can hold also the row and the field;
// topLevelRow names the rows of a file that is itself an array ("group").
nlohmann::json ReadMasterDataJson(const std::filesystem::path& file, std::string_view topLevelRow);

// How a row of a table is named in errors: "stage row 3" for the table's third row (position 2).
std::string MasterDataRowName(std::string_view table, std::size_t position);

}  // namespace Brindle::Schemas
