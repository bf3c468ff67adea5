#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A child process whose standard output is read line by line, with its resident set read while it runs
// and its peak resident set once it has ended.
class ChildProcess {
 public:
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line of output, or nothing when the time runs out or the output has ended.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Whether the output has ended (the process closed it, normally by exiting).
  bool OutputEnded() const { return _ended; }
  // The resident set now, in KiB (0 once the process has gone).
  long ResidentKiB() const;
  // Drains the output, waits for the end and returns the exit code (128 + signal when killed).
  int Wait();
  // The peak resident set in KiB, known once Wait has returned.
  long PeakResidentKiB() const { return _peakKiB; }

 private:
  pid_t _pid = -1;
  int _out = -1;
  bool _ended = false;
  std::string _pending;
  long _peakKiB = 0;
};

// The game's executable: $BRINDLE_MART, else brindle-mart in the build directory above the bench's.
std::filesystem::path GameExecutable();
