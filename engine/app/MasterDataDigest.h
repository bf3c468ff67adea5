#pragma once

#include <filesystem>
#include <string>

namespace engine::app {

// A digest of every file under the master data directory (names and contents, in name order), as 16
// hex digits: equal for the same data, different for any change to it. Throws std::runtime_error when
// a file cannot be read.
std::string MasterDataDigest(const std::filesystem::path& dataDirectory);

}  // namespace engine::app
