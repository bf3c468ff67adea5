#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/Collecting/CollectingMiniGameManager.h"

namespace Brindle::MiniGames::Collecting {

// The car park's screen during play: carts in the chain out of the day's number, and the clock.
class CollectingHudView : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Ref<Managers::ApplicationManager> applicationManager;
  engine::Ref<CollectingMiniGameManager> manager;
  engine::Ref<engine::ui::Text> countText;
  engine::Ref<engine::ui::Text> clockText;
  engine::Ref<engine::GameObject> hint;

 protected:
  void Start() override;
};

}  // namespace Brindle::MiniGames::Collecting
