/*
 * Writes the pulse value as the local position itself, replacing the placed position rather than
 * offsetting it.
 */
#include "game/Behaviours/Ambient/PulseRoundTripBehaviour.h"

#include "engine/core/Transform.h"

namespace Brindle::Behaviours {

void PulseRoundTripBehaviour::Apply(const engine::Vector3& value) {
  GetTransform().SetLocalPosition(value);
}

}  // namespace Brindle::Behaviours
