#include "engine/app/ReplayPlayer.h"

namespace engine::app {

std::optional<float> ReplayPlayer::FrameTime(std::int64_t frame) {
  if (_next >= _events.size() || _events[_next].frame != frame) return std::nullopt;
  const auto* frameTime = std::get_if<app::FrameTime>(&_events[_next].what);
  if (!frameTime) return std::nullopt;
  ++_next;
  return frameTime->seconds;
}

void ReplayPlayer::Advance(std::int64_t frame, input::Input& input) {
  for (; _next < _events.size() && _events[_next].frame <= frame; ++_next) {
    const auto& what = _events[_next].what;
    if (const auto* event = std::get_if<input::InputEvent>(&what)) {
      input.Apply(*event);
    } else if (const auto* click = std::get_if<ButtonClick>(&what)) {
      _hooks.clickButton(click->name);
    } else if (const auto* size = std::get_if<ScreenSize>(&what)) {
      _hooks.setScreenSize(size->width, size->height);
    }
    // A frame time found here belongs to a frame that ran already; there is nothing left to set.
  }
}

}  // namespace engine::app
