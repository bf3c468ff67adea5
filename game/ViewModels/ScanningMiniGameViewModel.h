#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/rx/Command.h"
#include "game/Common/ViewModelBase.h"
#include "game/Enums/SceneStateType.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/Scanning/RotationManager.h"
#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"

namespace Brindle::ViewModels {

// What the checkout's in-game screen shows, read-only, and the tutorial video's two commands.
class ScanningMiniGameViewModel : public Common::ViewModelBase {
 public:
  template <class T>
  using ReadOnly = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>>;

  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<MiniGames::Scanning::ScanningMiniGameManager> scanningMiniGameManager{
      this, "scanningMiniGameManager"};
  engine::Required<MiniGames::Scanning::RotationManager> rotationManager{this, "rotationManager"};

  // The flow's scene state.
  ReadOnly<Enums::SceneStateType> SceneState() const { return applicationManager->SceneState(); }
  // Whether the tutorial video is showing.
  ReadOnly<bool> ShowTutorialVideo() const { return scanningMiniGameManager->ShowTutorialVideo(); }
  // Items scanned this stage.
  ReadOnly<std::int32_t> ScannedCount() const { return scanningMiniGameManager->ScannedCount(); }
  // True while the player drags the item.
  ReadOnly<bool> IsRotating() const { return rotationManager->IsRotating(); }
  // True while the held item may be scanned.
  ReadOnly<bool> IsOK() const { return rotationManager->IsOK(); }
  // The points of the stage so far.
  ReadOnly<std::int32_t> Score() const { return scanningMiniGameManager->Score(); }
  // The score of three stars, the full score bar.
  ReadOnly<std::int32_t> MaxScore() const { return scanningMiniGameManager->StarThreshold3(); }
  // The latest scan's points while they are counted in.
  ReadOnly<std::int32_t> EarningScore() const { return scanningMiniGameManager->EarningScore(); }
  // The first stage's four tutorial messages.
  ReadOnly<bool> ShowTutorial1() const { return scanningMiniGameManager->ShowTutorial1(); }
  ReadOnly<bool> ShowTutorial2() const { return scanningMiniGameManager->ShowTutorial2(); }
  ReadOnly<bool> ShowTutorial3() const { return scanningMiniGameManager->ShowTutorial3(); }
  ReadOnly<bool> ShowTutorial4() const { return scanningMiniGameManager->ShowTutorial4(); }
  // Stars of the score so far.
  ReadOnly<std::int32_t> StarCount() const { return scanningMiniGameManager->StarCount(); }

  // Plays the tutorial video for the given seconds; only during play.
  std::shared_ptr<CommandOf<float>> PlayTutorialVideoCommand();
  // Stops the tutorial video; only during play.
  std::shared_ptr<Command> StopTutorialVideoCommand();

 private:
  engine::rx::Observable<bool> IsInGame() const;
};

}  // namespace Brindle::ViewModels
