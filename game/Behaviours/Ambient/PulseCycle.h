#pragma once

namespace Brindle::Behaviours {

// The timing of a pulse that rests at its low value, rises, holds its high value and falls again,
// over and over, counted from the moment it was enabled.
struct PulseCycle {
  float minDuration = 0;
  float positiveEdgeTransientDuration = 0;
  float maxDuration = 0;
  float negativeEdgeTransientDuration = 0;
  float phaseOffset = 0;

  // How far towards the high value the pulse is (0 low, 1 high) secondsSinceEnabled into the
  // cycle; 0 while not playing or when the cycle has no length.
  float Blend(float secondsSinceEnabled, bool isPlaying) const;
};

}  // namespace Brindle::Behaviours
