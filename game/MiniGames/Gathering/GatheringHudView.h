#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/Gathering/GatheringMiniGameManager.h"

namespace Brindle::MiniGames::Gathering {

// The board's screen during play: how many cubes are in the goal out of the picture's.
class GatheringHudView : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Ref<Managers::ApplicationManager> applicationManager;
  engine::Ref<GatheringMiniGameManager> manager;
  engine::Ref<engine::ui::Text> countText;

 protected:
  void Start() override;
};

}  // namespace Brindle::MiniGames::Gathering
