#pragma once

#include "engine/core/Math.h"
#include "game/Behaviours/Ambient/PulseCycle.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::Behaviours {

// Moves its object between two local positions on a pulse cycle that restarts each time it is enabled; while
// not playing it rests at min.
class PulseRoundTripBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Vector3 min{0, 0, 0};
  engine::Vector3 max{0, 0, 0};
  float minDuration = 0;
  float positiveEdgeTransientDuration = 0;
  float maxDuration = 0;
  float negativeEdgeTransientDuration = 0;
  float phaseOffset = 0;
  // Switched by the rewarded-ad button.
  bool IsPlaying = true;

  // The local position the pulse gives at game time t.
  engine::Vector3 ValueAt(float t) const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float _enabledTime = 0;
};

}  // namespace Brindle::Behaviours
