/*
 * Passes the stone's contacts with wall-layer colliders to the manager, which is looked up through
 * the parents and cached. Contacts on other layers are dropped.
 */
#include "game/MiniGames/Curling/StoneWallTriggerBehaviour.h"

#include "game/Constants/Layers.h"
#include "game/MiniGames/Curling/CurlingMiniGameManager.h"

namespace Brindle::MiniGames::Curling {

Curling::CurlingMiniGameManager* StoneWallTriggerBehaviour::CurlingMiniGameManager() {
  return Lazy<engine::Ref<Curling::CurlingMiniGameManager>>(
             "CurlingMiniGameManager",
             [this] {
               return engine::Ref(GetGameObject().GetComponentInParent<Curling::CurlingMiniGameManager>());
             })
      .Get();
}

// Nothing is remembered between contacts, so every wall collider entered calls the manager again.
void StoneWallTriggerBehaviour::OnTriggerEnter(engine::physics::Collider& other) {
  if (other.GetGameObject().GetLayer() == Constants::Layers::CurlingWall())
    CurlingMiniGameManager()->OnWallTriggerEnter();
}

}  // namespace Brindle::MiniGames::Curling
