#pragma once

namespace engine::services {

// The haptics service. Intensity and sharpness run from 0 to 1; while inactive nothing is felt.
class Haptics {
 public:
  virtual ~Haptics() = default;

  // Switches haptic feedback on or off.
  virtual void SetActive(bool active) = 0;
  // Whether haptic feedback is on.
  virtual bool IsActive() const = 0;
  // A short pulse.
  virtual void PlayTransient(float intensity, float sharpness) = 0;
  // A vibration lasting durationSeconds.
  virtual void PlayContinuous(float intensity, float sharpness, float durationSeconds) = 0;
  // The "success" pattern.
  virtual void PlaySuccess() = 0;
};

}  // namespace engine::services
