#pragma once

#include "game/Behaviours/Ambient/PulseBehaviourBase.h"

namespace Brindle::Behaviours {

// Moves its object between two local positions on a pulse cycle; while not playing it rests at min.
class PulseRoundTripBehaviour : public PulseBehaviourBase {
 protected:
  void Apply(const engine::Vector3& value) override;
};

}  // namespace Brindle::Behaviours
