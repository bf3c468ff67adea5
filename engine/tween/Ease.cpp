/*
 * Maps linear progress to eased progress, clamping first so that the curves only see values
 * strictly between 0 and 1; a NaN fails the first test and gives 0.
 */
#include "engine/tween/Ease.h"

namespace engine::tween {

namespace {

constexpr float BackOvershoot = 1.70158f;

// Four parabolas joined where each reaches 1: at t = 1/2.75 the first gives 7.5625 / 7.5625 = 1,
// and the second starts from 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float bounce = 7.5625f;
  constexpr float span = 2.75f;
  if (t < 1 / span) return bounce * t * t;
  if (t < 2 / span) {
    t -= 1.5f / span;
    return bounce * t * t + 0.75f;
  }
  if (t < 2.5f / span) {
    t -= 2.25f / span;
    return bounce * t * t + 0.9375f;
  }
  t -= 2.625f / span;
  return bounce * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are exact so that a finished tween lands on its end value, whatever the curve.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::OutBack:
      // Passes 1 before settling: t = 0.5 gives about 1 - 0.338 + 0.425 = 1.088.
      return 1 - (BackOvershoot + 1) * rest * rest * rest + BackOvershoot * rest * rest;
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace engine::tween
