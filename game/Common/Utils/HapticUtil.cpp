/*
 * Forwards haptic requests to whichever platform service is currently bound.
 */
#include "game/Common/Utils/HapticUtil.h"

#include "engine/services/Haptics.h"
#include "game/Common/Utils/StaticService.h"

namespace Brindle::Common::Utils {

namespace {
// Looked up on every call, not cached, so a new binding takes effect at once; with none bound,
// std::logic_error passes through to the caller.
engine::services::Haptics& Service() {
  return StaticService<engine::services::Haptics>::Get();
}
}  // namespace

void HapticUtil::SetActive(bool active) {
  Service().SetActive(active);
}

void HapticUtil::Transient(float intensity, float sharpness) {
  Service().PlayTransient(intensity, sharpness);
}

void HapticUtil::Continuous(float intensity, float sharpness, float durationSeconds) {
  Service().PlayContinuous(intensity, sharpness, durationSeconds);
}

void HapticUtil::Success() {
  Service().PlaySuccess();
}

}  // namespace Brindle::Common::Utils
