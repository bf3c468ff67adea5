/*
 * Scales the turn by frame time: speed 90 over 0.02 seconds turns 1.8 degrees.
 */
#include "game/UI/RotateBehaviour.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brindle::UI {

void RotateBehaviour::Update() {
  GetTransform().Rotate(speed * GetTime().deltaTime() * engine::Vector3(0, 0, -1));
}

}  // namespace Brindle::UI
