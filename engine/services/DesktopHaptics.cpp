/*
 * Reduces each haptic call to one timed rumble through Play, which drops calls while inactive or
 * without length or strength, and clamps the rest to 0..1.
 */
#include "engine/services/DesktopHaptics.h"

#include <algorithm>
#include <cmath>

namespace engine::services {

namespace {
// The success pattern: a firm, bright pulse.
constexpr float SuccessIntensity = 0.8f;
constexpr float SuccessSharpness = 0.6f;
constexpr int SuccessMs = 120;
}  // namespace

void DesktopHaptics::PlayTransient(float intensity, float sharpness) {
  Play(intensity, sharpness, TransientMs);
}

void DesktopHaptics::PlayContinuous(float intensity, float sharpness, float durationSeconds) {
  // 0.25 s becomes 250 ms; a negative duration becomes 0, which Play ignores.
  Play(intensity, sharpness, static_cast<int>(std::lround(std::max(durationSeconds, 0.0f) * 1000.0f)));
}

void DesktopHaptics::PlaySuccess() {
  Play(SuccessIntensity, SuccessSharpness, SuccessMs);
}

void DesktopHaptics::Play(float intensity, float sharpness, int durationMs) {
  if (!_active || durationMs <= 0) return;
  intensity = std::clamp(intensity, 0.0f, 1.0f);
  sharpness = std::clamp(sharpness, 0.0f, 1.0f);
  if (intensity == 0.0f) return;
  // The two strengths add up to intensity: 0.8 at sharpness 0.6 gives 0.32 and 0.48.
  _rumble.Rumble(intensity * (1.0f - sharpness), intensity * sharpness, durationMs);
}

}  // namespace engine::services
