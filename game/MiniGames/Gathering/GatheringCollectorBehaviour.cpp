/*
 * Tracks the names of the objects inside the pusher's trigger, for the manager to weaken its push
 * towards them.
 */
#include "game/MiniGames/Gathering/GatheringCollectorBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Brindle::MiniGames::Gathering {

void GatheringCollectorBehaviour::OnTriggerEnter(engine::physics::Collider& other) {
  CollidingWallNames.insert(other.GetGameObject().GetName());
}

// Adds the name again, since the exit of one object would otherwise drop another of the same name.
void GatheringCollectorBehaviour::OnTriggerStay(engine::physics::Collider& other) {
  CollidingWallNames.insert(other.GetGameObject().GetName());
}

void GatheringCollectorBehaviour::OnTriggerExit(engine::physics::Collider& other) {
  CollidingWallNames.erase(other.GetGameObject().GetName());
}

}  // namespace Brindle::MiniGames::Gathering
