#pragma once

#include "engine/core/Ref.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/MasterDataManager.h"

namespace Brindle::MiniGames {

// Hands the shared managers to every mini-game manager before any of them starts.
class MiniGameDependencyInjector : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Ref<Managers::MasterDataManager> masterDataManager;
  engine::Ref<Managers::AudioManager> audioManager;
  engine::Ref<Managers::ApplicationManager> applicationManager;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Brindle::MiniGames
