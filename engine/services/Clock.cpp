#include "engine/services/Clock.h"

namespace engine::services {

Clock::Clock() : Clock(std::chrono::system_clock::now()) {}

Clock::Clock(TimePoint start) : _start(start), _startedAt(std::chrono::steady_clock::now()) {}

Clock::TimePoint Clock::Now() const {
  // The steady clock measures the real time elapsed, immune to system clock adjustments.
  return _start +
         std::chrono::duration_cast<TimePoint::duration>(std::chrono::steady_clock::now() - _startedAt);
}

void Clock::SetStart(TimePoint start) {
  _start = start;
  _startedAt = std::chrono::steady_clock::now();
}

}  // namespace engine::services
