#pragma once

#include "engine/core/Required.h"
#include "engine/ui/Text.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/Collecting/CollectingMiniGameManager.h"

namespace Brindle::MiniGames::Collecting {

// The car park's screen during play: carts in the chain out of the day's number, and the clock.
class CollectingHudView : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<CollectingMiniGameManager> manager{this, "manager"};
  engine::Required<engine::ui::Text> countText{this, "countText"};
  engine::Required<engine::ui::Text> clockText{this, "clockText"};
  engine::Required<engine::GameObject> hint{this, "hint"};

 protected:
  void Start() override;
};

}  // namespace Brindle::MiniGames::Collecting
