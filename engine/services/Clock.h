#pragma once

#include <chrono>

namespace engine::services {

// The wall clock the game schedules by. It starts at the real time, or at a chosen start (the
// --now option), and from there advances with real time.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // Follows the system clock.
  Clock();
  // Reads start now and advances from it in real time.
  explicit Clock(TimePoint start);

  // The current wall-clock instant.
  TimePoint Now() const;
  // Moves the clock so that it reads start now.
  void SetStart(TimePoint start);

 private:
  TimePoint _start;
  std::chrono::steady_clock::time_point _startedAt;
};

}  // namespace engine::services
