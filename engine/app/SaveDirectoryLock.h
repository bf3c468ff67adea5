#pragma once

#include <filesystem>

namespace engine::app {

// Holds the save directory for one running game, so that a second game on the same save cannot overwrite
// its progress. The lock is the kernel's (flock on the directory), so it goes with the process however it
// ends and leaves no file behind.
class SaveDirectoryLock {
 public:
  // Takes the lock; throws platform::PathError naming the directory when another game holds it.
  explicit SaveDirectoryLock(const std::filesystem::path& directory);
  ~SaveDirectoryLock();
  SaveDirectoryLock(const SaveDirectoryLock&) = delete;
  SaveDirectoryLock& operator=(const SaveDirectoryLock&) = delete;

 private:
  int _fd = -1;
};

}  // namespace engine::app
