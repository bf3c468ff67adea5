#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine::input {

// One touch point in screen pixels (y grows upwards, origin bottom left).
struct Touch {
  int id = 0;
  Vector2 position{0, 0};
};

// The input state of the current frame: the primary pointer, touches, the mouse wheel and the
// screen size. Backends (window events, scripts, the bot) feed it through the Inject* calls;
// the "this frame" flags are cleared when a new frame begins.
class Input {
 public:
  // True during the frame the primary pointer went down.
  bool GetPointerDown() const { return _pressedThisFrame; }
  // True while the primary pointer is held (including the frame it went down).
  bool GetPointer() const { return _held; }
  // True during the frame the primary pointer was released.
  bool GetPointerUp() const { return _releasedThisFrame; }
  // The primary pointer's last position in pixels.
  Vector2 PointerPosition() const { return _pointerPosition; }
  std::size_t TouchCount() const { return _touches.size(); }
  const Touch& GetTouch(std::size_t index) const { return _touches.at(index); }
  // Wheel movement this frame (positive: away from the user).
  float MouseWheel() const { return _wheel; }
  int ScreenWidth() const { return _screenWidth; }
  int ScreenHeight() const { return _screenHeight; }

  // Clears the per-frame flags; called at the start of every frame before backends inject.
  void BeginFrame();
  // The primary pointer goes down at a position.
  void InjectPress(Vector2 position);
  // The primary pointer moves (held or hovering).
  void InjectMove(Vector2 position);
  // The primary pointer is released where it is.
  void InjectRelease();
  void InjectWheel(float amount);
  // A finger touches down, moves or lifts. While fingers are down, touches are the fingers; with none,
  // the primary pointer counts as touch 0. A lifted finger is still listed in the frame it lifted.
  void InjectTouchDown(int id, Vector2 position);
  void InjectTouchMove(int id, Vector2 position);
  void InjectTouchUp(int id);
  void SetScreenSize(int width, int height);
  // Feeds one recorded call back in, as the Inject* call it stands for.
  void Apply(const InputEvent& event);
  // Hears every Inject* call, from any backend, as it happens (a recording); none by default.
  void SetListener(std::function<void(const InputEvent&)> listener) { _listener = std::move(listener); }

 private:
  void Notify(const InputEvent& event) const {
    if (_listener) _listener(event);
  }

  std::function<void(const InputEvent&)> _listener;
  Vector2 _pointerPosition{0, 0};
  std::vector<Touch> _touches;
  std::vector<int> _liftedTouches;  // leave the list when the next frame begins
  bool _touchesAreFingers = false;
  float _wheel = 0;
  int _screenWidth = 540;
  int _screenHeight = 960;
  bool _held = false;
  bool _pressedThisFrame = false;
  bool _releasedThisFrame = false;
};

}  // namespace engine::input
