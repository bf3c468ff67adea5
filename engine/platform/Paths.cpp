/*
 * Chooses a per-user save directory from the environment and checks that a directory can be
 * written. DefaultSaveDirectory only builds a path; PrepareWritableDirectory is the one that
 * touches the disk.
 */
#include "engine/platform/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace engine::platform {

std::filesystem::path DefaultSaveDirectory(const std::string& appName) {
  // A relative value such as "data" is ignored like an unset one, and HOME is tried next.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
    return std::filesystem::path(dataHome) / appName;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / appName;
  }
  throw PathError("neither XDG_DATA_HOME nor HOME is set; pass --save-dir");
}

void PrepareWritableDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) throw PathError("cannot create directory " + directory.string() + ": " + error.message());
  if (!std::filesystem::is_directory(directory, error)) {
    throw PathError(directory.string() + " is not a directory");
  }
  // The process id keeps two running copies from sharing a probe file.
  const std::filesystem::path probe = directory / (".write-probe-" + std::to_string(::getpid()));
  bool written = false;
  {
    std::ofstream out(probe);
    // The flush pushes the bytes out now, so a full disk shows up in the result.
    written = static_cast<bool>(out << "probe" << std::flush);
  }
  std::filesystem::remove(probe, error);
  if (!written) throw PathError("cannot write in directory " + directory.string());
}

}  // namespace engine::platform
