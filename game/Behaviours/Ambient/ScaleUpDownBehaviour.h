#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brindle::Behaviours {

// Breathes the object's scale on a sine, each axis by its share of the scale it started with.
class ScaleUpDownBehaviour : public engine::Component {
 public:
  // Set by the scene author: the swing per axis as a share of the initial scale, in Hz and degrees.
  engine::Vector3 amplitude{0, 0, 0};
  float frequency = 1;
  float phase = 0;

  // The swing per axis in scale units.
  engine::Vector3 ActualAmplitude() const { return _initialScale * amplitude; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 _initialScale{1, 1, 1};
};

}  // namespace Brindle::Behaviours
