#pragma once

#include "engine/core/Math.h"
#include "engine/core/Required.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Curling {

class CurlingMiniGameManager;

// Keeps the camera behind the stone at the offset it was authored with, at its authored height.
class FollowingCameraBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<CurlingMiniGameManager> curlingMiniGameManager{this, "curlingMiniGameManager"};

  // The current stone's world position.
  engine::Vector3 StonePosition() const;
  // Camera position minus stone position, captured on first use.
  engine::Vector3 RelativePosition();
  // The camera's own height as authored, captured on first use; it keeps it while it follows.
  float Height();

 protected:
  void LateUpdate() override;
};

}  // namespace Brindle::MiniGames::Curling
