#pragma once

#include "engine/core/Math.h"
#include "game/Behaviours/Ambient/PulseCycle.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::Behaviours {

// Drives one vector of its object between min and max on a pulse cycle that restarts each time it is
// enabled; while not playing it rests at min. Each kind says which vector it drives.
class PulseBehaviourBase : public Common::ReactiveBehaviourBase {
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

  // The vector the pulse gives at game time t.
  engine::Vector3 ValueAt(float t) const;

 protected:
  void OnEnable() override;
  void Update() override;
  virtual void Apply(const engine::Vector3& value) = 0;

 private:
  float _enabledTime = 0;
};

}  // namespace Brindle::Behaviours
