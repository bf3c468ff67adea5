/*
 * Filters the stone's trigger contacts down to scoring zones and forwards each enter and exit to
 * the manager found among the parents. Both directions use the same filter, so the manager's list
 * of zones holding the stone sees matching calls.
 */
#include "game/MiniGames/Curling/StoneTargetTriggerBehaviour.h"

#include "game/Constants/Layers.h"
#include "game/MiniGames/Curling/CurlingMiniGameManager.h"
#include "game/MiniGames/Curling/TargetBehaviour.h"

namespace Brindle::MiniGames::Curling {

namespace {

TargetBehaviour* ZoneOf(engine::physics::Collider& other) {
  // The layer is tested first; a collider on that layer without a TargetBehaviour also gives
  // nullptr, and callers ignore both cases.
  if (other.GetGameObject().GetLayer() != Constants::Layers::CurlingTarget()) return nullptr;
  return other.GetGameObject().GetComponent<TargetBehaviour>();
}

}  // namespace

Curling::CurlingMiniGameManager* StoneTargetTriggerBehaviour::CurlingMiniGameManager() {
  return Lazy<engine::Ref<Curling::CurlingMiniGameManager>>(
             "CurlingMiniGameManager",
             [this] {
               return engine::Ref(GetGameObject().GetComponentInParent<Curling::CurlingMiniGameManager>());
             })
      .Get();
}

void StoneTargetTriggerBehaviour::OnTriggerEnter(engine::physics::Collider& other) {
  if (TargetBehaviour* zone = ZoneOf(other)) CurlingMiniGameManager()->OnTargetTriggerEnter(*zone);
}

void StoneTargetTriggerBehaviour::OnTriggerExit(engine::physics::Collider& other) {
  if (TargetBehaviour* zone = ZoneOf(other)) CurlingMiniGameManager()->OnTargetTriggerExit(*zone);
}

}  // namespace Brindle::MiniGames::Curling
