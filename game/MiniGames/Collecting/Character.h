#pragma once

#include "engine/core/Required.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Collecting {

class CollectingMiniGameManager;

// The cart collector the player pushes about. Its second child marks where the chain of carts begins.
class Character : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<CollectingMiniGameManager> manager{this, "manager"};

  void OnTriggerEnter(engine::physics::Collider& other) override;
};

}  // namespace Brindle::MiniGames::Collecting
