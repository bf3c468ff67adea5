#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

// Limits the size of files this process may write, as a nearly full disk would, and ignores the signal
// that goes with crossing it, so that the write fails instead.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &_previous);
    _previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, _previous.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_previous);
    ::signal(SIGXFSZ, _previousHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit _previous{};
  sighandler_t _previousHandler;
};

}  // namespace testsupport
