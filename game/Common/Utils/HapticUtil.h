#pragma once

namespace Brindle::Common::Utils {

// The game's haptic feedback, played on the Haptics service bound in StaticService. Intensity and
// sharpness run from 0 to 1.
class HapticUtil {
 public:
  // Switches haptic feedback on or off for the rest of the run.
  static void SetActive(bool active);
  // A short pulse.
  static void Transient(float intensity, float sharpness);
  // A vibration lasting durationSeconds.
  static void Continuous(float intensity, float sharpness, float durationSeconds);
  // The "success" pattern.
  static void Success();
};

}  // namespace Brindle::Common::Utils
