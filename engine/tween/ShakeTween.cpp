/*
 * Draws a fixed set of random offsets when the tween starts, then moves the local position along
 * straight lines through them and back to where it began. Capture has to run before Apply, which
 * reads the origin and offsets stored there. Because all the randomness is drawn up front, Apply
 * depends only on the progress it is given.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rng.h"
#include "engine/core/Transform.h"
#include "engine/tween/Interpolate.h"

namespace engine::tween {

namespace {

Vector3 RandomDirection(Rng& rng) {
  return rng.Rotation() * Vector3(0, 0, 1);
}

// Roughly back the way it came, turned by up to randomness degrees about a random perpendicular axis.
Vector3 TurnAway(const Vector3& direction, float randomness, Rng& rng) {
  const Vector3 back = -direction;
  Vector3 axis = glm::cross(back, RandomDirection(rng));
  // A random direction almost parallel to back gives a cross product near zero, which cannot be
  // normalized. The fallback crosses with a world axis that back is not close to.
  if (glm::length(axis) < 1e-4f)
    axis = glm::cross(back, std::abs(back.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
  const float degrees = rng.Range(-randomness, randomness);
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * back;
}

}  // namespace

// Ten shakes a second for 0.5 seconds make 5 shakes. The minimum of 2 leaves at least one random
// point before the return and keeps the fade's divisor, the count minus one, above zero.
ShakeTween::ShakeTween(Transform& transform, float duration, const Vector3& strength, int vibrato,
                       float randomness, bool fadeOut)
    : EasedTween(duration),
      _transform(transform),
      _strength(strength),
      _randomness(std::clamp(randomness, 0.0f, 180.0f)),
      _fadeOut(fadeOut),
      _shakeCount(std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)))) {}

void ShakeTween::Capture() {
  _origin = _transform.GetLocalPosition();
  Rng& rng = Random::Source();
  _offsets.clear();
  Vector3 direction = RandomDirection(rng);
  for (int i = 0; i + 1 < _shakeCount; ++i) {
    if (i > 0) direction = TurnAway(direction, _randomness, rng);
    // With 5 shakes the four random points fade by 1, 0.75, 0.5 and 0.25; the zero offset added
    // after the loop is the fifth.
    const float fade =
        _fadeOut ? static_cast<float>(_shakeCount - 1 - i) / static_cast<float>(_shakeCount - 1) : 1;
    _offsets.push_back(direction * _strength * fade);
  }
  _offsets.emplace_back(0, 0, 0);
}

void ShakeTween::Apply(float progress, float eased) {
  if (progress >= 1) {
    _transform.SetLocalPosition(_origin);
    return;
  }
  // Straight lines from the origin through each shake's point; the ease spaces them in time.
  const float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(_shakeCount);
  // With 5 shakes, eased 0.5 gives along 2.5: halfway from offset 1 to offset 2. Eased 1 gives 5,
  // one past the last index, hence the cap.
  const int shake = std::min(static_cast<int>(along), _shakeCount - 1);
  const Vector3 from = shake == 0 ? Vector3(0, 0, 0) : _offsets[static_cast<std::size_t>(shake - 1)];
  const Vector3 to = _offsets[static_cast<std::size_t>(shake)];
  _transform.SetLocalPosition(_origin + Interpolate(from, to, along - static_cast<float>(shake)));
}

}  // namespace engine::tween
