/*
 * Drains SDL's event queue and hands mouse, touch and wheel input to the input state, with
 * positions already in engine screen pixels. Mouse positions pass through ToScreen and finger
 * positions through FingerToScreen, because SDL gives the former in window units and the latter as
 * fractions. Finger numbers come from a slot table that outlives a Pump call, so a finger keeps
 * its number from down to up. Quit and resize are only reported to the caller in the Result.
 */
#include "engine/app/WindowEventPump.h"

#include <algorithm>

#include <SDL.h>

namespace engine::app {

// In an 800x600 window with a 1600x1200 drawable both scales are 2, so window point (10, 20)
// becomes (20, 1200 - 1 - 40) = (20, 1159).
Vector2 WindowEventPump::ToScreen(int windowX, int windowY) const {
  // Both sizes are raised to at least 1 before dividing, so a window of zero size causes no
  // division by zero.
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(_window.Handle(), &windowWidth, &windowHeight);
  // Window coordinates may be in points on high-density screens; the screen is in pixels.
  const float scaleX =
      static_cast<float>(_window.DrawableWidth()) / static_cast<float>(std::max(windowWidth, 1));
  const float scaleY =
      static_cast<float>(_window.DrawableHeight()) / static_cast<float>(std::max(windowHeight, 1));
  const float x = static_cast<float>(windowX) * scaleX;
  const float yDown = static_cast<float>(windowY) * scaleY;
  return {x, static_cast<float>(_window.DrawableHeight()) - 1 - yDown};
}

// Scaling by size - 1 keeps the far edge on the last pixel: with a height of 1200, y = 0 gives
// 1199 and y = 1 gives 0.
Vector2 WindowEventPump::FingerToScreen(float normalizedX, float normalizedY) const {
  // Finger positions are fractions of the window, y down.
  return {normalizedX * static_cast<float>(_window.DrawableWidth() - 1),
          (1 - normalizedY) * static_cast<float>(_window.DrawableHeight() - 1)};
}

int WindowEventPump::FingerId(std::int64_t sdlFingerId) {
  // SDL's finger ids are arbitrary 64-bit values; the game sees small, stable ones.
  for (std::size_t i = 0; i < _fingers.size(); ++i) {
    if (_fingers[i] == sdlFingerId) return static_cast<int>(i);
  }
  // A free slot may be taken only after the whole table was searched: when finger 0 lifts while
  // finger 1 stays down, the free slot lies before the one still in use.
  for (std::size_t i = 0; i < _fingers.size(); ++i) {
    if (!_fingers[i]) {
      _fingers[i] = sdlFingerId;
      return static_cast<int>(i);
    }
  }
  _fingers.push_back(sdlFingerId);
  return static_cast<int>(_fingers.size() - 1);
}

WindowEventPump::Result WindowEventPump::Pump() {
  Result result;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        result.quitRequested = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          result.resized = true;
          result.width = _window.DrawableWidth();
          result.height = _window.DrawableHeight();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Touches arrive here too: SDL turns the first finger into the left button.
        if (event.button.button == SDL_BUTTON_LEFT)
          _input.InjectPress(ToScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          // Moves first, so that the release happens where the button went up.
          _input.InjectMove(ToScreen(event.button.x, event.button.y));
          _input.InjectRelease();
        }
        break;
      case SDL_MOUSEMOTION:
        _input.InjectMove(ToScreen(event.motion.x, event.motion.y));
        break;
      case SDL_FINGERDOWN:
        _input.InjectTouchDown(FingerId(event.tfinger.fingerId),
                               FingerToScreen(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        _input.InjectTouchMove(FingerId(event.tfinger.fingerId),
                               FingerToScreen(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_FINGERUP: {
        const int id = FingerId(event.tfinger.fingerId);
        _input.InjectTouchUp(id);
        // The slot is emptied rather than erased, since erasing would renumber the fingers behind
        // it.
        _fingers[static_cast<std::size_t>(id)].reset();
        break;
      }
      case SDL_MOUSEWHEEL: {
        // SDL reverses the sign for flipped scrolling; this turns it back.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        _input.InjectWheel(static_cast<float>(event.wheel.y) * flip);
        break;
      }
      default:
        break;
    }
  }
  return result;
}

}  // namespace engine::app
