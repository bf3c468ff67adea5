/*
 * Plays random gestures through the pointer calls of Input, one step for each Advance. A gesture
 * presses when it starts, counts its frames down, and releases when the count reaches zero; a
 * pause then follows before the next press.
 */
#include "engine/input/MonkeyInput.h"

namespace engine::input {

void MonkeyInput::Advance(Input& input) {
  if (_framesLeft > 0) {
    --_framesLeft;
    if (_gesture == Gesture::Drag) {
      // The count was just lowered, so a drag of 4 frames moves to 0.25, 0.5, 0.75 and finally 1,
      // exactly at _to.
      const float progress = 1.0f - static_cast<float>(_framesLeft) / static_cast<float>(_framesTotal);
      input.InjectMove(_from + (_to - _from) * progress);
    }
    if (_framesLeft > 0) return;
    if (_holding) {
      input.InjectRelease();
      _holding = false;
      return;
    }
  }
  // A finished pause falls through to here, so the next press comes in that same frame.
  if (_eventsLeft > 0) StartNextEvent(input);
}

void MonkeyInput::StartNextEvent(Input& input) {
  // Every other step is a pause, so presses never run into each other.
  if (_gesture != Gesture::Pause) {
    _gesture = Gesture::Pause;
    _framesLeft = _rng.Range(1, 12);
    return;
  }
  --_eventsLeft;
  const int pick = _rng.Range(0, 10);
  _gesture = pick < 6 ? Gesture::Tap : pick < 9 ? Gesture::Drag : Gesture::Hold;
  _from = RandomPoint(input);
  _to = RandomPoint(input);
  _framesTotal = _gesture == Gesture::Tap    ? 1
                 : _gesture == Gesture::Drag ? _rng.Range(4, 40)
                                             : _rng.Range(20, 90);
  _framesLeft = _framesTotal;
  _holding = true;
  input.InjectPress(_from);
}

Vector2 MonkeyInput::RandomPoint(const Input& input) {
  return {_rng.Range(0.0f, static_cast<float>(input.ScreenWidth() - 1)),
          _rng.Range(0.0f, static_cast<float>(input.ScreenHeight() - 1))};
}

}  // namespace engine::input
