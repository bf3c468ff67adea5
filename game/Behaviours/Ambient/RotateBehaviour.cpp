/*
 * Scales the turn by the frame's duration: 90 degrees per second over 0.02 seconds turns 1.8
 * degrees.
 */
#include "game/Behaviours/Ambient/RotateBehaviour.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brindle::Behaviours {

void RotateBehaviour::Update() {
  GetTransform().Rotate(speed * GetTime().deltaTime());
}

}  // namespace Brindle::Behaviours
