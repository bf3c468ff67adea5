#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/InteriorUpdationLevelManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Providers/RewardInfoProvider.h"

namespace Brindle::Managers {

// The root of the game's flow. So far it runs the start sequence: analytics, reminders and the
// store's version check, once, before any component of the scene starts.
class ApplicationManager : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Ref<PlayerPrefsManager> playerPrefsManager;
  engine::Ref<MasterDataManager> masterDataManager;
  engine::Ref<InteriorUpdationLevelManager> interiorUpdationLevelManager;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<Providers::RewardInfoProvider> rewardInfoProvider;
  // The application's version string, which the store's version marker is made from.
  std::string appVersion;

 protected:
  void Awake() override;
};

}  // namespace Brindle::Managers
