#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Common/DataBinderBase.h"
#include "game/Managers/ApplicationManager.h"

namespace Brindle::MiniGames::Curling {

// Hides the store's ceiling decorations while curling is the current mini-game, so they do not hang
// in front of the lane's camera.
class JackpotCurlingActivityBinder : public Common::DataBinderBase<Managers::ApplicationManager> {
 public:
  // Set by the scene author: the ceiling decor containers.
  std::vector<engine::Ref<engine::GameObject>> ceilDecorParents;

 protected:
  void Start() override;
};

}  // namespace Brindle::MiniGames::Curling
