#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine::platform {

// A directory the game cannot use; the message names it and says why.
class PathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where the player's state lives: the override when given, else $XDG_DATA_HOME/<app>,
// else ~/.local/share/<app>.
std::filesystem::path DefaultSaveDirectory(const std::string& appName);

// Creates the directory (and parents) when missing and proves it writable with a probe file.
// Throws PathError naming the directory when it cannot be created or written; nothing else is touched.
void PrepareWritableDirectory(const std::filesystem::path& directory);

}  // namespace engine::platform
