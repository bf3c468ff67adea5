#pragma once

#include "engine/core/Required.h"
#include "engine/ui/Text.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/Gathering/GatheringMiniGameManager.h"

namespace Brindle::MiniGames::Gathering {

// The board's screen during play: how many cubes are in the goal out of the picture's.
class GatheringHudView : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<GatheringMiniGameManager> manager{this, "manager"};
  engine::Required<engine::ui::Text> countText{this, "countText"};

 protected:
  void Start() override;
};

}  // namespace Brindle::MiniGames::Gathering
