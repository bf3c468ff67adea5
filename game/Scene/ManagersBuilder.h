#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Scene.h"
#include "game/Automation/StageReporter.h"
#include "game/Behaviours/SwitchCartSkinBehaviour.h"
#include "game/Behaviours/SwitchScannerSkinBehaviour.h"
#include "game/Managers/AdManager.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/InteriorUpdationLevelManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Managers/PrefabsManager.h"
#include "game/Managers/SkinPossessionManager.h"
#include "game/MiniGames/MiniGameDependencyInjector.h"
#include "game/Providers/RewardInfoProvider.h"
#include "game/ViewModels/MainViewModel.h"

namespace Brindle::Scene {

// The managers that live for the whole run, made and wired as the scene author would.
struct GameManagers {
  Managers::ApplicationManager* application = nullptr;
  Managers::AdManager* ads = nullptr;
  Managers::MasterDataManager* masterData = nullptr;
  Managers::PlayerPrefsManager* playerPrefs = nullptr;
  Managers::InteriorUpdationLevelManager* interior = nullptr;
  Managers::SkinPossessionManager* skins = nullptr;
  Providers::RewardInfoProvider* rewards = nullptr;
  Managers::AudioManager* audio = nullptr;
  Managers::PrefabsManager* prefabs = nullptr;
  MiniGames::MiniGameDependencyInjector* injector = nullptr;
  ViewModels::MainViewModel* mainViewModel = nullptr;
  Automation::StageReporter* reporter = nullptr;
  // The reward screen's skin displays, under one "Reward Skin Stand" object.
  Behaviours::SwitchScannerSkinBehaviour* rewardScannerSkin = nullptr;
  Behaviours::SwitchCartSkinBehaviour* rewardCartSkin = nullptr;
};

class ManagersBuilder {
 public:
  // Builds the managers under one "Managers" object, loading the master data of the data directory
  // (Schemas::MasterDataError names the faulty file, row and field). Call inside
  // Scene::BuildDeferred so the managers wake only once every reference is set. The caller adds the
  // mini-game managers to the application manager's list.
  static GameManagers Build(engine::Scene& scene, const std::filesystem::path& dataDirectory,
                            const std::string& appVersion);
};

}  // namespace Brindle::Scene
