#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/render/Camera.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Enums/SkinType.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Managers/SkinPossessionManager.h"

namespace Brindle::Behaviours::Skins {

class SwitchSkinButtonBehaviour;

// Touch selection on the skin screen: a press on an owned skin's stand wears it, on a reached one
// claims it with a rewarded ad and then wears it; a locked stand ignores the press, and so does every
// stand when the press landed on a button of the screen.
class SkinSelectionRaycastBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Seconds between the two pulses of the selection haptics.
  static constexpr float SecondPulseDelay = 0.1f;

  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<Managers::PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  engine::Required<Managers::SkinPossessionManager> skinPossessionManager{this, "skinPossessionManager"};
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<engine::render::Camera> changeSkinCamera{this, "changeSkinCamera"};

 protected:
  void Update() override;

 private:
  SwitchSkinButtonBehaviour* StandUnderPointer();
  void Select(SwitchSkinButtonBehaviour& stand);
  void PlaySelectionFeedback();
  void Wear(Enums::SkinType type, const std::string& name);
};

}  // namespace Brindle::Behaviours::Skins
