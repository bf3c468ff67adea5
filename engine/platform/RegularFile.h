#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Paths.h"

namespace engine::platform {

// A file the game cannot use: not a regular file, too large, or unreadable. The message names the file.
class FileError : public PathError {
 public:
  FileError(const std::filesystem::path& file, std::string problem);

  // What is wrong, without the file's name: "is a FIFO, not a regular file".
  const std::string& Problem() const { return _problem; }

 private:
  std::string _problem;
};

// Opens a regular file with the open(2) flags. A FIFO, a device or a directory at the path is refused
// without waiting for a writer or touching the device. Returns -1 when the file is missing; throws
// FileError for anything else that stops it.
int OpenRegularFile(const std::filesystem::path& file, int flags, int mode = 0644);

// The whole content of a regular file of at most maxBytes; nothing when the file is missing. Throws
// FileError for a file that is not regular, is larger, or cannot be read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Why a file written at path would replace something that is not a file of ours (a FIFO, a device, a
// directory); nothing when path is a regular file or free.
std::optional<std::string> ReplaceProblem(const std::filesystem::path& file);

}  // namespace engine::platform
