/*
 * Toggles the listed objects from one subscription to the current mini-game kind, skipping empty
 * entries.
 */
#include "game/MiniGames/Curling/JackpotCurlingActivityBinder.h"

namespace Brindle::MiniGames::Curling {

void JackpotCurlingActivityBinder::Start() {
  // Reducing the kind to a bool before DistinctUntilChanged means switching between two other
  // mini-games triggers nothing.
  AddDisposable(
      DataContext()
          ->MiniGameState()
          ->AsObservable()
          .Select([](Enums::MiniGameStateType kind) { return kind == Enums::MiniGameStateType::Curling; })
          .DistinctUntilChanged()
          .Subscribe([this](bool curling) {
            for (const auto& parent : ceilDecorParents) {
              if (parent) parent->SetActive(!curling);
            }
          }));
}

}  // namespace Brindle::MiniGames::Curling
