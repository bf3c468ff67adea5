/*
 * Restarts the paper burst on every enable: leftover particles are cleared first, so bursts do not
 * pile up.
 */
#include "game/MiniGames/Sorting/ConfettiBurst.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Brindle::MiniGames::Sorting {

void ConfettiBurst::OnEnable() {
  for (auto* system : GetGameObject().GetComponentsInChildren<engine::render::ParticleSystem>(true)) {
    system->Clear();
    system->Emit(piecesPerBurst);
  }
}

}  // namespace Brindle::MiniGames::Sorting
