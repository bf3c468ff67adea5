#pragma once

#include "engine/core/Math.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::Behaviours {

// Moves a guiding hand along a figure-eight, twice as wide as high, around where it was placed.
class GuideAnimationBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  float frequency = 1;
  float amplitude = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 _initialPosition{0, 0, 0};
};

}  // namespace Brindle::Behaviours
