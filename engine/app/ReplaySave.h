#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace engine::app {

// A fresh save directory of its own holding a recorded run's starting values, for the replay to play
// on; removed with everything in it when this goes, so the player's own save is never touched.
class ReplaySave {
 public:
  // Throws std::runtime_error (or store::StoreError) when the directory or its store cannot be made.
  explicit ReplaySave(const std::map<std::string, store::KeyValueStore::Value>& values);
  ~ReplaySave();
  ReplaySave(const ReplaySave&) = delete;
  ReplaySave& operator=(const ReplaySave&) = delete;

  const std::filesystem::path& Directory() const { return _directory; }

 private:
  std::filesystem::path _directory;
};

}  // namespace engine::app
