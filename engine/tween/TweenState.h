#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::tween {

// What every tween and sequence shares: a delay, the clock it follows, its callbacks, the objects it
// lives with, and its course from waiting through playing to completed or killed. Subclasses say
// what playing shows.
class TweenState {
 public:
  using Callback = std::function<void()>;

  TweenState() = default;
  virtual ~TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  // Seconds of its clock to wait before starting (negative counts as 0); no effect once started.
  void SetDelay(float seconds);
  // The delay in seconds.
  float Delay() const { return static_cast<float>(_delay); }
  // Follows real time instead of game time, so the time scale does not slow or freeze it.
  void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
  // True when it follows real time.
  bool IsUnscaled() const { return _unscaled; }
  // Called once, when the delay is over and the start values have been taken.
  void SetOnStart(Callback callback) { _onStart = std::move(callback); }
  // Called after every step once started, the last one included.
  void SetOnUpdate(Callback callback) { _onUpdate = std::move(callback); }
  // Called once, when the tween reaches its end or is killed with complete.
  void SetOnComplete(Callback callback) { _onComplete = std::move(callback); }
  // Ties the tween's life to target, replacing any earlier target: once it is destroyed (or if the
  // ref is already empty) the tween is killed without callbacks.
  void SetTarget(Ref<Object> target) { _target = target; }
  // Ties the tween's life to the object it drives; SetTarget does not replace this.
  void Guard(Ref<Object> owner) { _guard = owner; }

  // Neither completed nor killed, and every object it is tied to still exists.
  bool IsActive() const;
  // Active and past its delay.
  bool IsPlaying() const { return _started && IsActive(); }
  // Started, or has had time go by (it can no longer be placed in a sequence).
  bool HasAdvanced() const { return _started || _position > 0; }
  // Driven by a sequence rather than by the runner.
  bool IsNested() const { return _nested; }
  // Hands the tween to a sequence; the runner lets go of it.
  void MarkNested() { _nested = true; }
  // Seconds of play after the delay; infinite for endless loops.
  virtual double Duration() const = 0;

  // Moves its clock on by seconds.
  void Advance(double seconds) { Goto(_position + seconds); }
  // Shows the tween at position seconds after it was made, its delay included; starts it, updates
  // and completes it as that time requires.
  void Goto(double position);
  // Stops the tween; with complete it first jumps to its end and fires OnComplete (and OnStart if it
  // had not started). A tween tied to a destroyed object is always killed silently.
  void Kill(bool complete);
  // Drops the callbacks (and nested tweens) of a finished tween, freeing what they capture, which may
  // include handles to the tween itself.
  virtual void Release();

 protected:
  // Takes the start values, when the delay is over.
  virtual void Capture() {}
  // Shows the state playTime seconds after the delay, in 0..Duration().
  virtual void Play(double playTime) = 0;
  // Shows the end state, for a kill with complete.
  virtual void PlayToEnd() { Play(Duration()); }
  // Called once when the tween is killed without completing.
  virtual void OnKilled() {}

 private:
  enum class Phase { Running, Completed, Killed };

  bool BoundObjectsExist() const;
  // Starts once; false when the tween is no longer active afterwards.
  bool Begin();
  void Finish();

  double _delay = 0;
  double _position = 0;
  bool _unscaled = false;
  bool _started = false;
  bool _nested = false;
  Phase _phase = Phase::Running;
  Callback _onStart;
  Callback _onUpdate;
  Callback _onComplete;
  std::optional<Ref<Object>> _guard;
  std::optional<Ref<Object>> _target;
};

}  // namespace engine::tween
