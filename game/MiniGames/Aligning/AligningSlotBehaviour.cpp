/*
 * Finds the good among a slot's direct children and keeps the result for later calls.
 */
#include "game/MiniGames/Aligning/AligningSlotBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Brindle::MiniGames::Aligning {

AligningItemBehaviour* AligningSlotBehaviour::Item() {
  return Lazy<engine::Ref<AligningItemBehaviour>>(
             "Item",
             [this] {
               for (engine::Transform* child : GetTransform().Children()) {
                 if (auto* good = child->GetGameObject().GetComponent<AligningItemBehaviour>())
                   return engine::Ref<AligningItemBehaviour>(good);
               }
               // An empty result is kept too, so the first call must come after the good was
               // placed.
               return engine::Ref<AligningItemBehaviour>();
             })
      .Get();
}

}  // namespace Brindle::MiniGames::Aligning
