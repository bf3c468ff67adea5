#pragma once

#include "engine/physics/Collider.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Curling {

class CurlingMiniGameManager;

// On the stone's wall trigger: tells the manager when the stone reaches one of the lane's walls.
class StoneWallTriggerBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // The manager on the nearest ancestor, looked up once.
  Curling::CurlingMiniGameManager* CurlingMiniGameManager();

 protected:
  void OnTriggerEnter(engine::physics::Collider& other) override;
};

}  // namespace Brindle::MiniGames::Curling
