#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/platform/RegularFile.h"

namespace engine::services {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
  throw std::runtime_error(fmt::format("cannot {} {}: {}", what, path.string(), std::strerror(errno)));
}

// A fresh, uniquely named file beside the target, so that two writers never share a temporary file.
std::filesystem::path WriteAndSync(const std::filesystem::path& file, std::string_view content) {
  std::string pattern = file.string() + ".tmp-XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) Fail("create a temporary file beside", file);
  const std::filesystem::path temporary = pattern;
  const auto failWith = [&](const char* what) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = error;
    Fail(what, temporary);
  };
  if (::fchmod(fd, 0644) != 0) failWith("set the mode of");
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t result = ::write(fd, content.data() + written, content.size() - written);
    if (result < 0 && errno == EINTR) continue;
    if (result < 0) failWith("write");
    written += static_cast<std::size_t>(result);
  }
  if (::fsync(fd) != 0) failWith("sync");
  if (::close(fd) != 0) {
    ::unlink(temporary.c_str());
    Fail("close", temporary);
  }
  return temporary;
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  // A rename would put a regular file in place of a FIFO or a device node.
  if (const auto problem = platform::ReplaceProblem(file)) {
    throw std::runtime_error(fmt::format("cannot write {}: it {}", file.string(), *problem));
  }
  const std::filesystem::path temporary = WriteAndSync(file, content);
  if (std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    Fail("replace", file);
  }
  // The rename itself lasts only once the directory entry is on disk.
  const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
  const int directoryFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryFd >= 0) {
    ::fsync(directoryFd);
    ::close(directoryFd);
  }
}

}  // namespace engine::services
