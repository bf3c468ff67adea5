#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace integration {

// One run of the game whose standard output is read line by line while it plays, so that a test can act
// at a chosen point of its progress: kill it, signal it, or wait for it to end. Every wait has a ceiling.
class LiveRun {
 public:
  // What the child gets besides its arguments.
  struct Limits {
    // The largest file the child may write (RLIMIT_FSIZE), as on a nearly full disk.
    std::optional<long> fileSizeBytes;
  };

  explicit LiveRun(const std::vector<std::string>& arguments, Limits limits = {});
  ~LiveRun();
  LiveRun(const LiveRun&) = delete;
  LiveRun& operator=(const LiveRun&) = delete;

  // Reads output until `count` stage lines have come; returns whether they came. The wait is on
  // progress: it gives up only when the game ends or no stage has finished for `idleCeiling`, so a
  // loaded machine under the sanitizers only makes it slower.
  bool ReadUntilStages(std::size_t count, std::chrono::milliseconds idleCeiling);
  // Keeps reading for a while longer, so that a kill lands somewhere inside a stage.
  void ReadFor(std::chrono::milliseconds duration);
  // Kills the process with SIGKILL (no chance to flush or close anything) and reaps it.
  void Kill();
  // Sends a signal and leaves the process running.
  void Signal(int signal);
  // Reads output until the process ends; returns its exit code (128 + the signal's number when a signal
  // ended it), or nothing when it wrote no line for `idleCeiling` and was still running (it is killed).
  std::optional<int> WaitForExit(std::chrono::milliseconds idleCeiling);

  const std::vector<int>& FinishedStages() const { return _finishedStages; }
  const std::string& Output() const { return _text; }
  // Everything the process wrote to standard error, once it has ended.
  std::string Errors() const;

 private:
  bool ReadSome(std::chrono::steady_clock::time_point end);

  pid_t _pid = -1;
  int _out = -1;
  std::string _errorFile;
  std::string _pending;
  std::string _text;
  std::vector<int> _finishedStages;
};

}  // namespace integration
