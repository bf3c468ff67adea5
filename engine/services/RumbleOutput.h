#pragma once

namespace engine::services {

// A two-motor rumble device: a low-frequency (heavy) and a high-frequency (crisp) motor.
class RumbleOutput {
 public:
  virtual ~RumbleOutput() = default;

  // Runs both motors at strengths 0..1 for durationMs, replacing any rumble in progress.
  virtual void Rumble(float lowFrequency, float highFrequency, int durationMs) = 0;
};

}  // namespace engine::services
