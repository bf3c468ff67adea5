/*
 * Fills a new temporary directory with a store of the given values and deletes the directory again
 * at destruction.
 */
#include "engine/app/ReplaySave.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <stdlib.h>

namespace engine::app {

ReplaySave::ReplaySave(const std::map<std::string, store::KeyValueStore::Value>& values) {
  std::string pattern = (std::filesystem::temp_directory_path() / "brindle-mart-replay-XXXXXX").string();
  // mkdtemp replaces the six X in place, so afterwards the pattern is the real path.
  if (!mkdtemp(pattern.data())) {
    throw std::runtime_error("cannot make a save directory for the replay in " + pattern + ": " +
                             std::strerror(errno));
  }
  _directory = pattern;
  try {
    const auto store = store::KeyValueStore::Open(_directory / "player.db");
    for (const auto& [key, value] : values) {
      // Loading kept every number within int.
      if (const auto* number = std::get_if<std::int64_t>(&value)) {
        store->SetInt(key, static_cast<int>(*number));
      } else {
        store->SetString(key, std::get<std::string>(value));
      }
    }
  } catch (...) {
    // A constructor that throws gets no destructor call, so the directory is removed here before
    // the error goes on.
    std::error_code ignored;
    std::filesystem::remove_all(_directory, ignored);
    throw;
  }
}

ReplaySave::~ReplaySave() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_directory, ignored);
}

}  // namespace engine::app
