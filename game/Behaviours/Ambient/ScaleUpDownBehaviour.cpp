/*
 * Adds a sine swing to the scale stored in Start, so the size does not drift.
 */
#include "game/Behaviours/Ambient/ScaleUpDownBehaviour.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brindle::Behaviours {

void ScaleUpDownBehaviour::Start() {
  _initialScale = GetTransform().GetLocalScale();
}

void ScaleUpDownBehaviour::Update() {
  constexpr float pi = std::numbers::pi_v<float>;
  // Phase is converted from degrees to radians: at 90 the sine is a quarter cycle ahead, at full
  // swing when time is 0.
  const float wave = std::sin(2 * pi * frequency * GetTime().time() + phase * pi / 180);
  GetTransform().SetLocalScale(_initialScale + ActualAmplitude() * wave);
}

}  // namespace Brindle::Behaviours
