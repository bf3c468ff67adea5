#pragma once

#include "engine/physics/Collider.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Curling {

class CurlingMiniGameManager;

// On the stone's target trigger: tells the manager when a scoring zone starts or stops holding it.
class StoneTargetTriggerBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // The manager on the nearest ancestor, looked up once.
  Curling::CurlingMiniGameManager* CurlingMiniGameManager();

 protected:
  void OnTriggerEnter(engine::physics::Collider& other) override;
  void OnTriggerExit(engine::physics::Collider& other) override;
};

}  // namespace Brindle::MiniGames::Curling
