#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/MasterDataManager.h"

namespace Brindle::MiniGames {

// Hands the shared managers to every mini-game manager before any of them starts.
class MiniGameDependencyInjector : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Brindle::MiniGames
