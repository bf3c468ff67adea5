#include "game/Behaviours/Ambient/PulseCycle.h"

#include <cmath>

namespace Brindle::Behaviours {

float PulseCycle::Blend(float secondsSinceEnabled, bool isPlaying) const {
  const float period =
      minDuration + positiveEdgeTransientDuration + maxDuration + negativeEdgeTransientDuration;
  if (!isPlaying || period == 0) return 0;
  // The remainder keeps the dividend's sign, so a negative offset rests at the low value first.
  const float position = std::fmod(secondsSinceEnabled + phaseOffset, period);
  if (position < minDuration) return 0;
  if (position < minDuration + positiveEdgeTransientDuration)
    return (position - minDuration) / positiveEdgeTransientDuration;
  if (position < minDuration + positiveEdgeTransientDuration + maxDuration) return 1;
  // Falling from high to low.
  return 1 - (position - period + negativeEdgeTransientDuration) / negativeEdgeTransientDuration;
}

}  // namespace Brindle::Behaviours
