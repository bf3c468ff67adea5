/*
 * Carries a tween from waiting through playing to completed or killed. Advance feeds Goto, which
 * starts the tween once its delay is over, plays it, and finishes it at the end. Callbacks may
 * kill the tween, so activity is checked again after each step that can run one.
 */
#include "engine/tween/TweenState.h"

#include <utility>

namespace engine::tween {

namespace {

// Callbacks are moved out before they run: a callback may replace or clear its own slot, and a
// std::function must not be destroyed while it runs.
void CallOnce(TweenState::Callback& slot) {
  TweenState::Callback callback = std::exchange(slot, nullptr);
  if (callback) callback();
}

}  // namespace

void TweenState::SetDelay(float seconds) {
  if (!_started) _delay = seconds > 0 ? seconds : 0;
}

bool TweenState::IsActive() const {
  return _phase == Phase::Running && BoundObjectsExist();
}

// A tie that was never set does not count, while one set to an empty ref reads as a destroyed
// object.
bool TweenState::BoundObjectsExist() const {
  return (!_guard || *_guard != nullptr) && (!_target || *_target != nullptr);
}

void TweenState::Goto(double position) {
  if (!IsActive()) {
    Kill(false);
    return;
  }
  _position = position;
  if (position < _delay) return;
  if (!Begin()) return;
  const double duration = Duration();
  // With delay 0.5 and duration 1, position 1.7 gives 1.2 seconds of play, which is shown as 1 and
  // finishes the tween.
  const double playTime = position - _delay;
  const bool reachesEnd = playTime >= duration;
  Play(reachesEnd ? duration : playTime);
  if (!IsActive()) return;
  if (_onUpdate) {
    Callback onUpdate = std::exchange(_onUpdate, nullptr);
    onUpdate();
    if (!_onUpdate && IsActive()) _onUpdate = std::move(onUpdate);
  }
  if (reachesEnd && IsActive()) Finish();
}

void TweenState::Kill(bool complete) {
  if (_phase != Phase::Running) return;
  if (!complete || !BoundObjectsExist()) {
    _phase = Phase::Killed;
    OnKilled();
    return;
  }
  if (!Begin()) return;
  PlayToEnd();
  if (IsActive()) Finish();
}

void TweenState::Release() {
  _onStart = nullptr;
  _onUpdate = nullptr;
  _onComplete = nullptr;
}

bool TweenState::Begin() {
  if (!_started) {
    // Set before the callback, so an OnStart that calls Kill(true) does not start the tween again.
    _started = true;
    Capture();
    CallOnce(_onStart);
  }
  return IsActive();
}

void TweenState::Finish() {
  // Set before the callback, so a Kill from inside OnComplete does nothing.
  _phase = Phase::Completed;
  CallOnce(_onComplete);
}

}  // namespace engine::tween
