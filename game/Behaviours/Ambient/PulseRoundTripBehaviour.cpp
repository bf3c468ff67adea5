#include "game/Behaviours/Ambient/PulseRoundTripBehaviour.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Interpolate.h"

namespace Brindle::Behaviours {

engine::Vector3 PulseRoundTripBehaviour::ValueAt(float t) const {
  const PulseCycle cycle{minDuration, positiveEdgeTransientDuration, maxDuration,
                         negativeEdgeTransientDuration, phaseOffset};
  return engine::tween::Interpolate(min, max, cycle.Blend(t - _enabledTime, IsPlaying));
}

void PulseRoundTripBehaviour::OnEnable() {
  _enabledTime = GetTime().time();
}

void PulseRoundTripBehaviour::Update() {
  GetTransform().SetLocalPosition(ValueAt(GetTime().time()));
}

}  // namespace Brindle::Behaviours
