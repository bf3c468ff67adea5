/*
 * Binds the HUD to two streams: the scene state shows its object only in play, and each clean
 * percentage rewrites the text while that exists.
 */
#include "game/MiniGames/Wiping/WipingHudView.h"

#include <string>

namespace Brindle::MiniGames::Wiping {

void WipingHudView::Start() {
  AddDisposable(applicationManager->SceneState()->Subscribe([this](Enums::SceneStateType state) {
    GetGameObject().SetActive(state == Enums::SceneStateType::InGame);
  }));
  AddDisposable(manager->CleanPercent()->Subscribe([text = percentText.AsRef()](std::int32_t percent) {
    if (text) text->SetText(std::to_string(percent) + "% clean");
  }));
}

}  // namespace Brindle::MiniGames::Wiping
