#pragma once

#include "engine/core/Required.h"
#include "engine/ui/Text.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/Wiping/WipingMiniGameManager.h"

namespace Brindle::MiniGames::Wiping {

// The wiping screen during play: how much of the surface is clean.
class WipingHudView : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<WipingMiniGameManager> manager{this, "manager"};
  engine::Required<engine::ui::Text> percentText{this, "percentText"};

 protected:
  void Start() override;
};

}  // namespace Brindle::MiniGames::Wiping
