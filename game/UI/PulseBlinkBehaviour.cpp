/*
 * Feeds the time since enabling into a pulse cycle and blends the two colours by its result.
 */
#include "game/UI/PulseBlinkBehaviour.h"

#include "engine/core/Time.h"
#include "engine/tween/Interpolate.h"
#include "game/Behaviours/Ambient/PulseCycle.h"

namespace Brindle::UI {

engine::Color PulseBlinkBehaviour::ColorAt(float t) const {
  // The cycle is rebuilt on each call, so changed durations apply at once.
  const Behaviours::PulseCycle cycle{minDuration, positiveEdgeTransientDuration, maxDuration,
                                     negativeEdgeTransientDuration, phaseOffset};
  return engine::tween::Interpolate(min, max, cycle.Blend(t - _enabledTime, IsPlaying));
}

void PulseBlinkBehaviour::Awake() {
  if (!image) image = GetComponent<engine::ui::Image>();
}

// Restarts the pulse on each enabling: enabled at 10, time 12.5 reads the cycle at 2.5.
void PulseBlinkBehaviour::OnEnable() {
  _enabledTime = GetTime().time();
}

void PulseBlinkBehaviour::Update() {
  if (image) image->SetColor(ColorAt(GetTime().time()));
}

}  // namespace Brindle::UI
