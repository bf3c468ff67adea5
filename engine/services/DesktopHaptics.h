#pragma once

#include "engine/services/Haptics.h"
#include "engine/services/RumbleOutput.h"

namespace engine::services {

// Haptics on the desktop, felt as game-controller rumble: sharpness shifts the strength from the
// heavy motor to the crisp one. Active at start.
class DesktopHaptics : public Haptics {
 public:
  // How long a transient pulse rumbles.
  static constexpr int TransientMs = 40;

  explicit DesktopHaptics(RumbleOutput& rumble) : _rumble(rumble) {}

  void SetActive(bool active) override { _active = active; }
  bool IsActive() const override { return _active; }
  void PlayTransient(float intensity, float sharpness) override;
  void PlayContinuous(float intensity, float sharpness, float durationSeconds) override;
  void PlaySuccess() override;

 private:
  void Play(float intensity, float sharpness, int durationMs);

  RumbleOutput& _rumble;
  bool _active = true;
};

}  // namespace engine::services
