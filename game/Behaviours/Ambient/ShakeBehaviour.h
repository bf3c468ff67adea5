#pragma once

#include "engine/core/Math.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::Behaviours {

// Sways the object about where it was placed, on its own sine per axis.
class ShakeBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author, per axis.
  engine::Vector3 frequency{0, 0, 0};
  engine::Vector3 amplitude{0, 0, 0};

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 _initialLocalPosition{0, 0, 0};
};

}  // namespace Brindle::Behaviours
