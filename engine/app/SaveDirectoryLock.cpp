/*
 * Opens the directory and keeps an exclusive flock on that descriptor until destruction, when
 * closing it gives the lock up.
 */
#include "engine/app/SaveDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/platform/Paths.h"

namespace engine::app {

// O_CLOEXEC keeps a program started with exec from inheriting the descriptor, and the lock with
// it.
SaveDirectoryLock::SaveDirectoryLock(const std::filesystem::path& directory)
    : _fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (_fd < 0) {
    throw platform::PathError("cannot open the save directory " + directory.string() + ": " +
                              std::strerror(errno));
  }
  // LOCK_NB fails at once instead of waiting for the other holder.
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
  // Saved first, because close may change errno.
  const int error = errno;
  ::close(_fd);
  if (error == EWOULDBLOCK) {
    throw platform::PathError("the save " + directory.string() + " is in use by another running game");
  }
  throw platform::PathError("cannot lock the save directory " + directory.string() + ": " +
                            std::strerror(error));
}

SaveDirectoryLock::~SaveDirectoryLock() {
  ::close(_fd);
}

}  // namespace engine::app
