#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Compat.h"

namespace engine {

class Time;

// What a suspended routine waits for. Whatever it is, a routine resumes at the earliest on
// the frame after the one it suspended in.
struct RoutineWait {
  enum class Kind { Frames, GameSeconds, UnscaledSeconds, Until };
  Kind kind = Kind::Frames;
  std::int64_t resumeFrame = 0;
  double resumeTime = 0;
  std::function<bool()> predicate;
  std::int64_t suspendedFrame = 0;
};

// A C++20 coroutine run by the scene, started with Component::StartRoutine.
// Pass what a routine needs by value: references and lambda captures can dangle.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    const Time* time = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Hands the coroutine frame over to the scheduler.
  Handle Release() {
    Handle handle = _handle;
    _handle = nullptr;
    return handle;
  }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

namespace wait {

// Base of the awaitables: records the wait in the routine's promise and suspends.
struct RoutineAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

// Waits n frames (at least one).
struct Frames : RoutineAwaiter {
  explicit Frames(std::int64_t count) : count(count) {}
  std::int64_t count;
  void await_suspend(Routine::Handle handle) const;
};

// Waits until the next frame.
struct NextFrame : Frames {
  NextFrame() : Frames(1) {}
};

// Waits s seconds of game time; stands still while the time scale is 0.
struct Seconds : RoutineAwaiter {
  explicit Seconds(double seconds) : seconds(seconds) {}
  double seconds;
  void await_suspend(Routine::Handle handle) const;
};

// Waits s real seconds, whatever the time scale.
struct UnscaledSeconds : RoutineAwaiter {
  explicit UnscaledSeconds(double seconds) : seconds(seconds) {}
  double seconds;
  void await_suspend(Routine::Handle handle) const;
};

// Waits until the predicate is true, checked once a frame.
struct Until : RoutineAwaiter {
  explicit Until(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  void await_suspend(Routine::Handle handle) const;
};

}  // namespace wait

class RoutineState;

// A started routine. Stop() ends it for good; a stopped or finished routine is no longer running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

  void Stop();
  bool IsRunning() const;

 private:
  std::shared_ptr<RoutineState> _state;
};

}  // namespace engine
