/*
 * Rescales from the size read in Start on each frame, so the swelling never accumulates.
 */
#include "game/Behaviours/Ambient/BeatBehaviour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brindle::Behaviours {

void BeatBehaviour::Start() {
  _initialScale = GetTransform().GetLocalScale();
}

void BeatBehaviour::Update() {
  // Only the sine above 0.9 counts, and the factor 10 stretches that tip to 1: amplitude 0.2 peaks
  // at 1.2 times the initial scale.
  const float wave = std::sin(2 * std::numbers::pi_v<float> * frequency * GetTime().time());
  GetTransform().SetLocalScale(_initialScale * (1 + 10 * amplitude * std::max(wave - 0.9f, 0.0f)));
}

}  // namespace Brindle::Behaviours
