#pragma once

#include <set>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Gathering {

// The pusher the player steers over the board. Its trigger keeps the names of the walls it touches,
// so the pull can be eased off where it would only press into a wall.
class GatheringCollectorBehaviour : public Common::ReactiveBehaviourBase {
 public:
  std::set<std::string> CollidingWallNames;

  // The pusher's body, looked up once.
  engine::physics::Rigidbody* Rigidbody() { return LazyComponent<engine::physics::Rigidbody>("Rigidbody"); }

  void OnTriggerEnter(engine::physics::Collider& other) override;
  void OnTriggerStay(engine::physics::Collider& other) override;
  void OnTriggerExit(engine::physics::Collider& other) override;
};

}  // namespace Brindle::MiniGames::Gathering
