#pragma once

#include "engine/core/Math.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::Behaviours {

// A heartbeat: the object keeps its scale most of each period and swells briefly at the sine's peak.
class BeatBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  float frequency = 1;
  float amplitude = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 _initialScale{1, 1, 1};
};

}  // namespace Brindle::Behaviours
