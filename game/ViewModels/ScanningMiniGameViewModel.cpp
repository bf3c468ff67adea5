/*
 * Builds the play and stop commands of the tutorial video and gates both on the scene state being
 * InGame, leaving the video itself to scanningMiniGameManager.
 */
#include "game/ViewModels/ScanningMiniGameViewModel.h"

namespace Brindle::ViewModels {

// Maps every scene state anew, so the gate closes again when play moves on to another state.
engine::rx::Observable<bool> ScanningMiniGameViewModel::IsInGame() const {
  return SceneState()->AsObservable().Select(
      [](Enums::SceneStateType state) { return state == Enums::SceneStateType::InGame; });
}

std::shared_ptr<ScanningMiniGameViewModel::CommandOf<float>>
ScanningMiniGameViewModel::PlayTutorialVideoCommand() {
  return LazyRC<float>("PlayTutorialVideoCommand", IsInGame(),
                       [this](const float& length) { scanningMiniGameManager->PlayTutorialVideo(length); });
}

std::shared_ptr<ScanningMiniGameViewModel::Command> ScanningMiniGameViewModel::StopTutorialVideoCommand() {
  return LazyRC("StopTutorialVideoCommand", IsInGame(),
                [this] { scanningMiniGameManager->StopTutorialVideo(); });
}

}  // namespace Brindle::ViewModels
