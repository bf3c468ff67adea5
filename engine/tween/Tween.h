#pragma once

#include <memory>
#include <utility>

#include "engine/tween/EasedTween.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// A handle to one tween: `tween::Move(t, p, 1).SetEase(Ease::OutBack).OnComplete(...)`.
class Tween : public TweenHandle<Tween, EasedTween> {
 public:
  // An empty handle: ignores calls and reads as inactive.
  Tween() = default;
  // Wraps a tween the runner already holds.
  explicit Tween(std::shared_ptr<EasedTween> state) : TweenHandle(std::move(state)) {}

  // Shapes its progress (OutQuad unless set).
  Tween SetEase(Ease ease) const {
    if (_state) _state->SetEase(ease);
    return *this;
  }
  // Plays count times, restarting from the start values; negative loops until killed.
  Tween SetLoops(int count) const {
    if (_state) _state->SetLoops(count);
    return *this;
  }
  // Called after every step.
  Tween OnUpdate(TweenState::Callback callback) const {
    if (_state) _state->SetOnUpdate(std::move(callback));
    return *this;
  }
};

}  // namespace engine::tween
