#pragma once

#include <csignal>

namespace engine::app {

// SIGTERM, SIGINT and SIGHUP ask the run to stop: it finishes the frame, writes its report, closes the
// store and exits with 128 + the signal's number. A second such signal ends the process at once. While
// this lives, SIGXFSZ is ignored too, so a file-size limit fails the write instead of killing the game.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked to stop, or 0.
  static int Received();

 private:
  struct sigaction _previous[4];
};

}  // namespace engine::app
