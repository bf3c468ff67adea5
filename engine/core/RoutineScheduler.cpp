/*
 * Runs coroutines in slices. Start resumes a routine at once up to its first wait and stores it
 * only if it is still running; ResumeDue later goes over the stored ones, resumes those whose
 * recorded wait is over and drops the ended ones. A null handle marks a routine as ended.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineState::RoutineState(Routine::Handle handle, Component& owner) : _handle(handle), _owner(owner) {}

RoutineState::~RoutineState() {
  if (_handle) _handle.destroy();
}

void RoutineState::Stop() {
  if (!_handle) return;
  // A coroutine frame must not be destroyed while its body is executing, so a stop from inside the
  // routine only leaves a flag, which Resume acts on.
  if (_resuming) {
    _stopRequested = true;
    return;
  }
  _handle.destroy();
  _handle = nullptr;
}

void RoutineState::Resume() {
  _resuming = true;
  _handle.resume();
  _resuming = false;
  // Copied out first because the promise lives in the frame that is destroyed below.
  const std::exception_ptr error = _handle.promise().error;
  if (_stopRequested || error || _handle.done()) {
    _handle.destroy();
    _handle = nullptr;
  }
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed with an unknown error");
  }
}

bool RoutineState::IsDue(const Time& time) const {
  const RoutineWait& wait = _handle.promise().wait;
  // A wait recorded in frame 5 is not due before frame 6, even for zero seconds or a predicate
  // that is already true.
  if (time.frameCount() <= wait.suspendedFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::Frames:
      return time.frameCount() >= wait.resumeFrame;
    case RoutineWait::Kind::GameSeconds:
      return time.timeAsDouble() >= wait.resumeTime;
    case RoutineWait::Kind::UnscaledSeconds:
      return time.unscaledTimeAsDouble() >= wait.resumeTime;
    case RoutineWait::Kind::Until:
      return wait.predicate();
  }
  return false;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner) {
  auto state = std::make_shared<RoutineState>(routine.Release(), owner);
  state->_handle.promise().time = &_time;
  state->Resume();
  if (state->IsRunning()) _routines.push_back(state);
  return RoutineHandle(state);
}

void RoutineScheduler::ResumeDue() {
  // Routines started while resuming are appended and wait at least until next frame.
  const std::size_t count = _routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    // This copy keeps the state alive and reachable when the resumed routine starts another one
    // and the vector reallocates.
    std::shared_ptr<RoutineState> state = _routines[i];
    if (!state->IsRunning()) continue;
    Component* owner = state->Owner();
    if (!owner) {
      state->Stop();
      continue;
    }
    if (!state->IsDue(_time)) continue;
    state->Resume();
  }
  std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) { return !s->IsRunning(); });
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& state : _routines) {
    if (state->Owner() == &owner) state->Stop();
  }
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(_routines.begin(), _routines.end(), [](const auto& s) { return s->IsRunning(); }));
}

}  // namespace engine
