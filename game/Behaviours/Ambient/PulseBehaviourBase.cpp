/*
 * Turns game time into a vector each frame and hands it to the derived class's Apply, counting
 * from the moment stored in OnEnable.
 */
#include "game/Behaviours/Ambient/PulseBehaviourBase.h"

#include "engine/core/Time.h"
#include "engine/tween/Interpolate.h"

namespace Brindle::Behaviours {

engine::Vector3 PulseBehaviourBase::ValueAt(float t) const {
  const PulseCycle cycle{minDuration, positiveEdgeTransientDuration, maxDuration,
                         negativeEdgeTransientDuration, phaseOffset};
  // With four phases of one second and no offset, 1.5 seconds after enabling gives a blend of 0.5.
  return engine::tween::Interpolate(min, max, cycle.Blend(t - _enabledTime, IsPlaying));
}

void PulseBehaviourBase::OnEnable() {
  _enabledTime = GetTime().time();
}

void PulseBehaviourBase::Update() {
  Apply(ValueAt(GetTime().time()));
}

}  // namespace Brindle::Behaviours
