/*
 * Installs handlers that only note the signal's number, for the run to poll through Received, and
 * puts the earlier handlers back at destruction.
 */
#include "engine/app/StopSignals.h"

#include <array>

namespace engine::app {

namespace {

constexpr std::array<int, 3> StopSignalNumbers = {SIGTERM, SIGINT, SIGHUP};

// A handler may interrupt any code, so it writes only this type, which is set in one step.
volatile std::sig_atomic_t received = 0;

void Remember(int signal) {
  received = signal;
}

}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers are in place, so a signal arriving just after is not lost.
  received = 0;
  struct sigaction stop {};
  stop.sa_handler = Remember;
  sigemptyset(&stop.sa_mask);
  // The handler is used once; then the default action applies, for whoever insists.
  stop.sa_flags = SA_RESETHAND | SA_RESTART;
  for (std::size_t i = 0; i < StopSignalNumbers.size(); ++i) {
    sigaction(StopSignalNumbers[i], &stop, &_previous[i]);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  // The slot after the stop signals keeps the earlier SIGXFSZ action.
  sigaction(SIGXFSZ, &ignore, &_previous[StopSignalNumbers.size()]);
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < StopSignalNumbers.size(); ++i)
    sigaction(StopSignalNumbers[i], &_previous[i], nullptr);
  sigaction(SIGXFSZ, &_previous[StopSignalNumbers.size()], nullptr);
}

int StopSignals::Received() {
  return received;
}

}  // namespace engine::app
