/*
 * Opens, reads and examines files while refusing whatever is not a regular file. ReadRegularFile
 * goes through OpenRegularFile and closes the descriptor on each way out, while a direct caller of
 * OpenRegularFile owns the one it gets. ReplaceProblem looks at the path alone and opens nothing.
 */
#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine::platform {

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string NotRegular(mode_t mode) {
  return "is " + KindOf(mode) + ", not a regular file";
}

// Only whole mebibytes are shortened: 4194304 gives "4 MiB", 1500 gives "1500 bytes".
std::string SizeText(std::uintmax_t bytes) {
  constexpr std::uintmax_t Mebibyte = 1024 * 1024;
  if (bytes >= Mebibyte && bytes % Mebibyte == 0) return std::to_string(bytes / Mebibyte) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

// The base is built first, so problem is still intact for the message and is moved from only
// afterwards.
FileError::FileError(const std::filesystem::path& file, std::string problem)
    : PathError(file.string() + " " + problem), _problem(std::move(problem)) {}

int OpenRegularFile(const std::filesystem::path& file, int flags, int mode) {
  // Without O_NONBLOCK, opening a FIFO waits for the other end for ever.
  const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) {
    // With O_CREAT, ENOENT means that a parent directory is missing, which is an error and not
    // just an absent file.
    if (errno == ENOENT && !(flags & O_CREAT)) return -1;
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      throw FileError(file, NotRegular(status.st_mode));
    throw FileError(file, std::string("cannot be opened: ") + std::strerror(errno));
  }
  struct stat status {};
  // The check is made on the open descriptor, so it holds for the very file that is returned.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int error = errno;
    // status starts zeroed, so a kind of 0 means fstat itself failed. errno is saved above because
    // close may change it.
    const mode_t kind = status.st_mode;
    ::close(fd);
    throw FileError(file,
                    kind ? NotRegular(kind) : std::string("cannot be examined: ") + std::strerror(error));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  const int fd = OpenRegularFile(file, O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came, so it is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      throw FileError(file, std::string("cannot be read: ") + std::strerror(error));
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    // Checked while reading, since a file can grow after it was measured.
    if (content.size() > maxBytes) {
      ::close(fd);
      throw FileError(file, "is larger than " + SizeText(maxBytes));
    }
  }
  ::close(fd);
  return content;
}

std::optional<std::string> ReplaceProblem(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) {
    if (S_ISREG(status.st_mode)) return std::nullopt;
    return NotRegular(status.st_mode);
  }
  // With either of these errors nothing exists at the path, so there is nothing to replace.
  if (errno != ENOENT && errno != ENOTDIR) return std::string("cannot be examined: ") + std::strerror(errno);
  return std::nullopt;
}

}  // namespace engine::platform
