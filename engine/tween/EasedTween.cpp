/*
 * Turns play time into progress through the current loop and hands it, raw and eased, to Apply.
 */
#include "engine/tween/EasedTween.h"

#include <cmath>
#include <limits>

namespace engine::tween {

double EasedTween::Duration() const {
  if (_duration <= 0) return 0;
  if (_loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(_duration) * _loops;
}

void EasedTween::Apply(float, float) {}

void EasedTween::Play(double playTime) {
  float progress = 1;
  // With duration 2 and 3 loops, time 5 gives 0.5; at 6 fmod would give 0, so progress stays 1.
  if (_duration > 0 && playTime < Duration()) {
    progress = static_cast<float>(std::fmod(playTime, static_cast<double>(_duration)) / _duration);
  }
  Apply(progress, Evaluate(_ease, progress));
}

void EasedTween::PlayToEnd() {
  Apply(1, 1);
}

}  // namespace engine::tween
