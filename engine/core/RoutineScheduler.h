#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

// One started routine: its coroutine frame and the component it belongs to.
class RoutineState {
 public:
  RoutineState(Routine::Handle handle, Component& owner);
  ~RoutineState();
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;

  bool IsRunning() const { return static_cast<bool>(_handle); }
  // Ends the routine; while it is resuming, the frame is destroyed once resume() returns.
  void Stop();
  Component* Owner() const { return _owner.Get(); }

 private:
  friend class RoutineScheduler;
  void Resume();
  bool IsDue(const Time& time) const;

  Routine::Handle _handle;
  Ref<Component> _owner;
  bool _resuming = false;
  bool _stopRequested = false;
};

// Runs the routines of one scene: starts them, resumes the due ones once a frame, and ends those
// whose component is destroyed or whose object was deactivated.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : _time(time) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait, then keeps it until it ends.
  RoutineHandle Start(Routine routine, Component& owner);
  // Resumes every routine whose wait is over.
  void ResumeDue();
  // Ends every routine of the component.
  void StopAll(const Component& owner);
  std::size_t RunningCount() const;

 private:
  const Time& _time;
  std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace engine
