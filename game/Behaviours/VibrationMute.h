#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"

namespace Brindle::Behaviours {

// The toggle that switches haptic feedback off and on again. Not stored: every launch starts with
// haptics on.
class VibrationMute : public engine::Component {
 public:
  // Shown while haptics are off; may be absent. Set by the scene author.
  engine::Required<engine::GameObject> circle{this, "circle"};
  // Whether haptics are off.
  bool isMute = false;

  // The toggle's button handler: flips the state; switching back on confirms with a "success" haptic.
  void PushedMute();
};

}  // namespace Brindle::Behaviours
