#include "game/Behaviours/Ambient/PulseScaleUpDownBehaviour.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Interpolate.h"

namespace Brindle::Behaviours {

engine::Vector3 PulseScaleUpDownBehaviour::ValueAt(float t) const {
  const PulseCycle cycle{minDuration, positiveEdgeTransientDuration, maxDuration,
                         negativeEdgeTransientDuration, phaseOffset};
  return engine::tween::Interpolate(min, max, cycle.Blend(t - _enabledTime, IsPlaying));
}

void PulseScaleUpDownBehaviour::OnEnable() {
  _enabledTime = GetTime().time();
}

void PulseScaleUpDownBehaviour::Update() {
  GetTransform().SetLocalScale(ValueAt(GetTime().time()));
}

}  // namespace Brindle::Behaviours
