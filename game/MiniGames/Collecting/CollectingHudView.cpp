/*
 * Keeps the play screen in step with the game by subscribing to the managers' reactive values
 * once, in Start. After that nothing is polled: changes to the scene state, the counts or the
 * clock push new text or visibility to the screen.
 */
#include "game/MiniGames/Collecting/CollectingHudView.h"

#include <cstdio>
#include <string>

#include "engine/rx/CombineLatest.h"

namespace Brindle::MiniGames::Collecting {

void CollectingHudView::Start() {
  AddDisposable(applicationManager->SceneState()->Subscribe([this](Enums::SceneStateType state) {
    GetGameObject().SetActive(state == Enums::SceneStateType::InGame);
  }));
  // Either number can change alone, so the line is rebuilt from the latest of both.
  AddDisposable(engine::rx::CombineLatest(
                    manager->CollectedCount()->AsObservable(), manager->Target()->AsObservable(),
                    [](std::int32_t collected, std::int32_t target) {
                      return "CARTS " + std::to_string(collected) + " / " + std::to_string(target);
                    })
                    .Subscribe([text = countText.AsRef()](const std::string& count) {
                      if (text) text->SetText(count);
                    }));
  AddDisposable(manager->SecondsLeft()->Subscribe([text = clockText.AsRef()](std::int32_t seconds) {
    char clock[16];
    // Seconds are padded to two digits: 95 becomes 1:35 and 65 becomes 1:05.
    std::snprintf(clock, sizeof clock, "%d:%02d", seconds / 60, seconds % 60);
    if (text) text->SetText(clock);
  }));
  // The hint shows until the first cart is in the chain.
  AddDisposable(manager->CollectedCount()->Subscribe([hint = hint.AsRef()](std::int32_t collected) {
    if (hint) hint->SetActive(collected == 0);
  }));
}

}  // namespace Brindle::MiniGames::Collecting
