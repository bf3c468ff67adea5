#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/EasedTween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// Shakes a transform's local position around where it was when the shake started, through
// random points (from the run's seeded random source) and back to exactly that start.
class ShakeTween : public EasedTween {
 public:
  // vibrato: shakes per second; randomness: how far, in degrees, each shake may turn away from
  // straight back; fadeOut: the shakes shrink to nothing. The caller ties the tween to the
  // transform's object, which must outlive every call.
  ShakeTween(Transform& transform, float duration, const Vector3& strength, int vibrato, float randomness,
             bool fadeOut);

 protected:
  // Takes the local position to shake around and draws the shake points.
  void Capture() override;
  // Places it on the line between two shake points.
  void Apply(float progress, float eased) override;

 private:
  Transform& _transform;
  Vector3 _strength;
  float _randomness;
  bool _fadeOut;
  int _shakeCount;
  Vector3 _origin{0, 0, 0};
  std::vector<Vector3> _offsets;  // one per shake; the last is zero, back at the origin
};

}  // namespace engine::tween
