/*
 * Recomputes the colour from the absolute clock on each update, so blinkers with equal frequencies
 * stay in step.
 */
#include "game/UI/BlinkBehaviour.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/tween/Interpolate.h"

namespace Brindle::UI {

void BlinkBehaviour::Awake() {
  if (!image) image = GetComponent<engine::ui::Image>();
}

void BlinkBehaviour::Update() {
  if (!image) return;
  const float t = GetTime().time();
  // Moves the sine from -1..1 to 0..1: at frequency 1, time 0 gives 0.5, 0.25 gives 1 and 0.75
  // gives 0.
  const float factor = std::sin(2 * std::numbers::pi_v<float> * frequency * t) * 0.5f + 0.5f;
  image->SetColor(engine::tween::Interpolate(min, max, factor));
}

}  // namespace Brindle::UI
