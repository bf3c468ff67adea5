/*
 * Destroys the object of any collider that enters, without filtering by tag or component.
 */
#include "game/MiniGames/Scanning/DESTROYER.h"

#include "engine/core/Scene.h"

namespace Brindle::MiniGames::Scanning {

void DESTROYER::OnTriggerEnter(engine::physics::Collider& other) {
  GetScene().Destroy(other.GetGameObject());
}

}  // namespace Brindle::MiniGames::Scanning
