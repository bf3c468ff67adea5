/*
 * Turns the particles object on when the published scene state is ResultVictory and off at any
 * other state.
 */
#include "game/DataBinding/DollarParticleActivityBinder.h"

namespace Brindle::DataBinding {

void DollarParticleActivityBinder::Start() {
  AddDisposable(DataContext()->SceneState()->Subscribe([this](Enums::SceneStateType state) {
    if (particles) particles->SetActive(state == Enums::SceneStateType::ResultVictory);
  }));
}

}  // namespace Brindle::DataBinding
