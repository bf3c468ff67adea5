/*
 * Sets its own object's active state from the scene-state subscription, which AddDisposable takes
 * over for release.
 */
#include "game/MiniGames/Curling/CurlingScreenActivityBinder.h"

namespace Brindle::MiniGames::Curling {

void CurlingScreenActivityBinder::Start() {
  AddDisposable(DataContext()->SceneState()->Subscribe([this](Enums::SceneStateType state) {
    GetGameObject().SetActive(state == Enums::SceneStateType::InGame);
  }));
}

}  // namespace Brindle::MiniGames::Curling
