#include "engine/input/Input.h"

#include <stdexcept>

namespace engine::input {

void Input::BeginFrame() {
  _pressedThisFrame = false;
  _releasedThisFrame = false;
  _wheel = 0;
  if (!_held) _touches.clear();
}

void Input::InjectPress(Vector2 position) {
  _pointerPosition = position;
  if (_held) return;
  _held = true;
  _pressedThisFrame = true;
  _touches.assign(1, Touch{0, position});
}

void Input::InjectMove(Vector2 position) {
  _pointerPosition = position;
  if (_held && !_touches.empty()) _touches.front().position = position;
}

void Input::InjectRelease() {
  if (!_held) return;
  _held = false;
  _releasedThisFrame = true;
}

void Input::InjectWheel(float amount) {
  _wheel += amount;
}

void Input::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("screen size must be positive");
  _screenWidth = width;
  _screenHeight = height;
}

}  // namespace engine::input
