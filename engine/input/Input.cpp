/*
 * Turns injected pointer, finger and wheel calls into the state that game code reads during a
 * frame. BeginFrame runs first and drops what belonged to the previous frame, then the Inject*
 * calls build up the new one. The touch list has two sources, the pointer's single touch 0 or real
 * fingers, and _touchesAreFingers says which one owns it. Apply sends a recorded event back
 * through the same calls, so a replay follows the path of live input.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

namespace engine::input {

void Input::BeginFrame() {
  _pressedThisFrame = false;
  _releasedThisFrame = false;
  _wheel = 0;
  // Lifted fingers leave here, and once the last is gone the pointer may supply touch 0 again.
  if (_touchesAreFingers) {
    for (int id : _liftedTouches) std::erase_if(_touches, [id](const Touch& t) { return t.id == id; });
    _liftedTouches.clear();
    _touchesAreFingers = !_touches.empty();
  } else if (!_held) {
    _touches.clear();
  }
}

void Input::InjectPress(Vector2 position) {
  // The listener hears the call before the check below, so it also gets a repeated press that
  // changes nothing.
  Notify({.kind = InputEvent::Kind::Press, .position = position});
  _pointerPosition = position;
  if (_held) return;
  _held = true;
  _pressedThisFrame = true;
  if (!_touchesAreFingers) _touches.assign(1, Touch{0, position});
}

void Input::InjectMove(Vector2 position) {
  Notify({.kind = InputEvent::Kind::Move, .position = position});
  _pointerPosition = position;
  // A press made while fingers are down adds no touch, so after they lift the list can be empty
  // with the pointer still held.
  if (_held && !_touchesAreFingers && !_touches.empty()) _touches.front().position = position;
}

void Input::InjectRelease() {
  Notify({.kind = InputEvent::Kind::Release});
  if (!_held) return;
  _held = false;
  _releasedThisFrame = true;
}

void Input::InjectWheel(float amount) {
  Notify({.kind = InputEvent::Kind::Wheel, .wheel = amount});
  _wheel += amount;
}

void Input::InjectTouchDown(int id, Vector2 position) {
  Notify({.kind = InputEvent::Kind::TouchDown, .touchId = id, .position = position});
  if (!_touchesAreFingers) _touches.clear();  // fingers replace the pointer's stand-in touch
  _touchesAreFingers = true;
  // A finger that lifts and lands again within one frame must not be removed by the next
  // BeginFrame.
  std::erase(_liftedTouches, id);
  for (Touch& touch : _touches) {
    if (touch.id == id) {
      touch.position = position;
      return;
    }
  }
  _touches.push_back(Touch{id, position});
}

void Input::InjectTouchMove(int id, Vector2 position) {
  Notify({.kind = InputEvent::Kind::TouchMove, .touchId = id, .position = position});
  if (!_touchesAreFingers) return;
  for (Touch& touch : _touches) {
    if (touch.id == id) touch.position = position;
  }
}

void Input::InjectTouchUp(int id) {
  Notify({.kind = InputEvent::Kind::TouchUp, .touchId = id});
  if (!_touchesAreFingers) return;
  const bool known =
      std::any_of(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.id == id; });
  if (known && std::find(_liftedTouches.begin(), _liftedTouches.end(), id) == _liftedTouches.end()) {
    _liftedTouches.push_back(id);
  }
}

void Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Press:
      return InjectPress(event.position);
    case InputEvent::Kind::Move:
      return InjectMove(event.position);
    case InputEvent::Kind::Release:
      return InjectRelease();
    case InputEvent::Kind::Wheel:
      return InjectWheel(event.wheel);
    case InputEvent::Kind::TouchDown:
      return InjectTouchDown(event.touchId, event.position);
    case InputEvent::Kind::TouchMove:
      return InjectTouchMove(event.touchId, event.position);
    case InputEvent::Kind::TouchUp:
      return InjectTouchUp(event.touchId);
  }
}

void Input::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("screen size must be positive");
  _screenWidth = width;
  _screenHeight = height;
}

}  // namespace engine::input
