#pragma once

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

class Sequence;

// The calls that tween and sequence handles share. A handle is a cheap copy over shared state; an
// empty (default-made) handle ignores every call and reads as inactive. Setters return the handle
// so calls chain.
template <class Self, class State>
class TweenHandle {
 public:
  // Waits this many seconds of its clock before starting; no effect once started.
  Self SetDelay(float seconds) const {
    if (_state) _state->SetDelay(seconds);
    return AsSelf();
  }
  // With true, follows real time: the time scale neither slows nor freezes it.
  Self SetUpdate(bool unscaled) const {
    if (_state) _state->SetUnscaled(unscaled);
    return AsSelf();
  }
  // Ties its life to target: once that is destroyed, the tween is killed without callbacks.
  Self SetTarget(Ref<Object> target) const {
    if (_state) _state->SetTarget(target);
    return AsSelf();
  }
  // Called once, when the delay is over.
  Self OnStart(TweenState::Callback callback) const {
    if (_state) _state->SetOnStart(std::move(callback));
    return AsSelf();
  }
  // Called once, at the end or on Kill(true).
  Self OnComplete(TweenState::Callback callback) const {
    if (_state) _state->SetOnComplete(std::move(callback));
    return AsSelf();
  }
  // Stops it; with complete, first jumps to the end and fires OnComplete.
  void Kill(bool complete = false) const {
    if (_state) _state->Kill(complete);
  }
  // Jumps to the end, fires OnComplete and stops.
  void Complete() const { Kill(true); }
  // Neither completed nor killed, and its target still exists.
  bool IsActive() const { return _state && _state->IsActive(); }
  // Active and past its delay.
  bool IsPlaying() const { return _state && _state->IsPlaying(); }
  // Seconds of play, loops included and delay not; infinite for endless loops, 0 when empty.
  float Duration() const { return _state ? static_cast<float>(_state->Duration()) : 0; }

 protected:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

  const Self& AsSelf() const { return static_cast<const Self&>(*this); }

  std::shared_ptr<State> _state;

 private:
  friend class Sequence;
};

}  // namespace engine::tween
