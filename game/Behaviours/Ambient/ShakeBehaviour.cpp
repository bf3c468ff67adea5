/*
 * Recomputes the position each frame from the one stored in Start plus a sine offset per axis, so
 * the sway does not accumulate.
 */
#include "game/Behaviours/Ambient/ShakeBehaviour.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brindle::Behaviours {

void ShakeBehaviour::Start() {
  _initialLocalPosition = GetTransform().GetLocalPosition();
}

void ShakeBehaviour::Update() {
  const float turn = 2 * std::numbers::pi_v<float> * GetTime().time();
  // An axis with zero frequency stays still whatever its amplitude, since its sine is always 0.
  const engine::Vector3 sway(amplitude.x * std::sin(turn * frequency.x),
                             amplitude.y * std::sin(turn * frequency.y),
                             amplitude.z * std::sin(turn * frequency.z));
  GetTransform().SetLocalPosition(_initialLocalPosition + sway);
}

}  // namespace Brindle::Behaviours
