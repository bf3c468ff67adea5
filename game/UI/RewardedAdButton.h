#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/Behaviours/Ambient/PulseRoundTripBehaviour.h"
#include "game/Behaviours/Ambient/PulseScaleUpDownBehaviour.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/UI/PulseBlinkBehaviour.h"

namespace Brindle::UI {

// A button that offers a rewarded ad: switching it off also stills its pulse and its shine, so a
// button that cannot be pressed does not beckon.
class RewardedAdButton : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author (FindReferences fills them); any may be absent.
  engine::Ref<engine::ui::Button> button;
  engine::Ref<Behaviours::PulseScaleUpDownBehaviour> buttonScaler;
  std::vector<engine::Ref<Behaviours::PulseRoundTripBehaviour>> loopShiningImages;
  engine::Ref<PulseBlinkBehaviour> wholeShiningImage;

  // Fills the references from this object and its children, as authoring does.
  void FindReferences();
  // Switches the button and its decorations; setting the current value touches nothing.
  void IsInteractable(bool interactable);

 private:
  bool _isInteractable = true;
};

}  // namespace Brindle::UI
