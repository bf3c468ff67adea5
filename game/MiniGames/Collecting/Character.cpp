/*
 * Hands trigger contacts to the manager, which decides whether a cart joins the chain.
 */
#include "game/MiniGames/Collecting/Character.h"

#include "game/MiniGames/Collecting/CollectingMiniGameManager.h"

namespace Brindle::MiniGames::Collecting {

void Character::OnTriggerEnter(engine::physics::Collider& other) {
  if (manager) manager->OnCharacterTriggered(*this, other);
}

}  // namespace Brindle::MiniGames::Collecting
