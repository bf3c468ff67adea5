/*
 * Records on a suspended routine's promise what it is waiting for. Each await_suspend resets the
 * wait through Prepare, then fills in the frame, time or predicate that its kind needs. The
 * promise's time pointer must be set before a routine awaits any of these.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine::wait {

namespace {
RoutineWait& Prepare(Routine::Handle handle, RoutineWait::Kind kind) {
  RoutineWait& wait = handle.promise().wait;
  // Clears what an earlier wait left behind, such as its predicate.
  wait = RoutineWait{};
  wait.kind = kind;
  wait.suspendedFrame = handle.promise().time->frameCount();
  return wait;
}
}  // namespace

void Frames::await_suspend(Routine::Handle handle) const {
  RoutineWait& wait = Prepare(handle, RoutineWait::Kind::Frames);
  // Counts below 1 still wait one frame: suspended in frame 10 with count 0, it resumes at 11.
  wait.resumeFrame = wait.suspendedFrame + (count < 1 ? 1 : count);
}

void Seconds::await_suspend(Routine::Handle handle) const {
  RoutineWait& wait = Prepare(handle, RoutineWait::Kind::GameSeconds);
  wait.resumeTime = handle.promise().time->timeAsDouble() + seconds;
}

void UnscaledSeconds::await_suspend(Routine::Handle handle) const {
  RoutineWait& wait = Prepare(handle, RoutineWait::Kind::UnscaledSeconds);
  wait.resumeTime = handle.promise().time->unscaledTimeAsDouble() + seconds;
}

void Until::await_suspend(Routine::Handle handle) const {
  RoutineWait& wait = Prepare(handle, RoutineWait::Kind::Until);
  wait.predicate = predicate;
}

}  // namespace engine::wait

namespace engine {

void RoutineHandle::Stop() {
  // A handle without state, as a refused StartRoutine returns, makes this a no-op.
  if (_state) _state->Stop();
}

bool RoutineHandle::IsRunning() const {
  return _state && _state->IsRunning();
}

}  // namespace engine
