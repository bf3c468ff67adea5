/*
 * Moves a scene's clocks forward once per frame and keeps the pointer behind Main(), which falls
 * back to an idle clock standing at zero while no scene has set one.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
const Time* mainTime = nullptr;
const Time idleTime;
}  // namespace

void Time::SetTimeScale(float scale) {
  _timeScale = std::max(0.0f, scale);
}

void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds > 0)) throw std::invalid_argument("fixedDeltaTime must be positive");
  _fixedDeltaTime = seconds;
}

const Time& Time::Main() {
  return mainTime ? *mainTime : idleTime;
}

void Time::SetMain(const Time* time) {
  mainTime = time;
}

void Time::BeginFrame(float unscaledDelta) {
  ++_frameCount;
  _unscaledDeltaTime = unscaledDelta;
  _deltaTime = unscaledDelta * _timeScale;
  _unscaledTime += unscaledDelta;
  _time += static_cast<double>(unscaledDelta) * _timeScale;
}

}  // namespace engine
