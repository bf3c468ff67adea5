/*
 * Flips one flag and brings the haptic switch and the marker object in line with it.
 */
#include "game/Behaviours/VibrationMute.h"

#include "engine/core/GameObject.h"
#include "game/Common/Utils/HapticUtil.h"

namespace Brindle::Behaviours {

using Common::Utils::HapticUtil;

void VibrationMute::PushedMute() {
  isMute = !isMute;
  if (isMute) {
    HapticUtil::SetActive(false);
  } else {
    HapticUtil::SetActive(true);
    // Requested only once haptics are back on.
    HapticUtil::Success();
  }
  if (circle) circle->SetActive(isMute);
}

}  // namespace Brindle::Behaviours
