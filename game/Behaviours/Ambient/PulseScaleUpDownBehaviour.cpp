/*
 * Writes the pulse value as the local scale itself, so min must hold the full resting scale.
 */
#include "game/Behaviours/Ambient/PulseScaleUpDownBehaviour.h"

#include "engine/core/Transform.h"

namespace Brindle::Behaviours {

void PulseScaleUpDownBehaviour::Apply(const engine::Vector3& value) {
  GetTransform().SetLocalScale(value);
}

}  // namespace Brindle::Behaviours
