#pragma once

#include <chrono>
#include <string_view>

namespace engine::app {

// Where a cold start, and the shut-down after it, spends its time. With BRINDLE_STARTUP_TIMES set in the
// environment, each phase prints its milliseconds to stderr as it ends, and the time since the process began;
// otherwise marking costs nothing but a clock read.
class StartupTrace {
 public:
  StartupTrace();

  // Ends the phase that began at the previous mark (or when the trace was made).
  void Mark(std::string_view phase);
  bool Enabled() const { return _enabled; }

 private:
  bool _enabled;
  std::chrono::steady_clock::time_point _previous;
};

}  // namespace engine::app
