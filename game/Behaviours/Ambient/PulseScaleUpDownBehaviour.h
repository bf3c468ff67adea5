#pragma once

#include "game/Behaviours/Ambient/PulseBehaviourBase.h"

namespace Brindle::Behaviours {

// Scales its object between two local scales on a pulse cycle; while not playing it rests at min.
class PulseScaleUpDownBehaviour : public PulseBehaviourBase {
 protected:
  void Apply(const engine::Vector3& value) override;
};

}  // namespace Brindle::Behaviours
