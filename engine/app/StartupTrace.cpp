#include "engine/app/StartupTrace.h"

#include <cstdio>
#include <cstdlib>

#include <time.h>
#include <unistd.h>

namespace engine::app {

namespace {

// Wall milliseconds since the process began, to the kernel's tick (10 ms); -1 when unknown.
double ProcessAgeMilliseconds() {
  // The boot-relative start of this process is in /proc; without it, the age is unknown.
  std::FILE* stat = std::fopen("/proc/self/stat", "r");
  if (!stat) return -1;
  unsigned long long startTicks = 0;
  // Field 22 is the start time in clock ticks after boot; the command name (field 2) may hold spaces.
  char buffer[1024];
  const std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, stat);
  std::fclose(stat);
  buffer[read] = '\0';
  const char* afterName = nullptr;
  for (const char* c = buffer; *c; ++c) {
    if (*c == ')') afterName = c;
  }
  if (!afterName) return -1;
  int field = 2;
  for (const char* c = afterName + 1; *c && field < 22; ++c) {
    if (*c == ' ' && ++field == 22) startTicks = std::strtoull(c + 1, nullptr, 10);
  }
  timespec sinceBoot{};
  clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
  const double uptime = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9;
  return (uptime - static_cast<double>(startTicks) / ticksPerSecond) * 1000.0;
}

}  // namespace

StartupTrace::StartupTrace()
    : _enabled(std::getenv("BRINDLE_STARTUP_TIMES") != nullptr), _previous(std::chrono::steady_clock::now()) {
  if (_enabled) std::fprintf(stderr, "startup: %8.1f ms before the application\n", ProcessAgeMilliseconds());
}

void StartupTrace::Mark(std::string_view phase) {
  if (!_enabled) return;
  const auto now = std::chrono::steady_clock::now();
  const double milliseconds = std::chrono::duration<double, std::milli>(now - _previous).count();
  std::fprintf(stderr, "startup: %8.1f ms %.*s (process age %.0f ms)\n", milliseconds,
               static_cast<int>(phase.size()), phase.data(), ProcessAgeMilliseconds());
  _previous = std::chrono::steady_clock::now();
}

}  // namespace engine::app
