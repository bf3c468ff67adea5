/*
 * Offsets the object each frame from the local position stored in Start, so the path does not
 * drift.
 */
#include "game/Behaviours/Ambient/GuideAnimationBehaviour.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brindle::Behaviours {

void GuideAnimationBehaviour::Start() {
  _initialPosition = GetTransform().GetLocalPosition();
}

void GuideAnimationBehaviour::Update() {
  const float angle = 2 * std::numbers::pi_v<float> * frequency * GetTime().time();
  // At angle 0 the offset is 2 * amplitude in x and none in y; y then swings twice per x cycle,
  // which makes the path cross itself.
  GetTransform().SetLocalPosition(_initialPosition + engine::Vector3(2 * amplitude * std::cos(angle),
                                                                     amplitude * std::sin(2 * angle), 0));
}

}  // namespace Brindle::Behaviours
