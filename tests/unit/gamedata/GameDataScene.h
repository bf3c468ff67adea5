/*
 * Builds one running set of game-data managers over a save folder, so that a test can use them
 * together and can start again by making a second object over the same folder. The constructor
 * opens the store, creates the components and sets their references; Frame then starts them. The
 * component pointers kept here are borrowed from the scene and hold good only while the object
 * lives.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "support/GameSkinNames.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/Managers/InteriorUpdationLevelManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Managers/SkinPossessionManager.h"
#include "game/Providers/RewardInfoProvider.h"
#include "game/Schemas/SkinTemplateNames.h"
#include "game/Schemas/WeightMasterDataPair.h"

namespace gamedata {

// One launch: the game-data managers in a real scene over <saveDirectory>/player.db, wired as the
// scene builder wires them. Destroying it closes the scene, then the store.
class GameDataScene {
 public:
  GameDataScene(
      const std::filesystem::path& saveDirectory, std::vector<Brindle::Schemas::WeightMasterDataPair> groups,
      Brindle::Schemas::SkinTemplateNames skinTemplateNames = testsupport::GameSkinNames())
      : store(engine::store::KeyValueStore::Open(saveDirectory / "player.db")) {
    scene.Provide(*store);
    // The components refer to one another, masterData and prefs even in both directions, so all
    // are created before any reference is set. The block moves from the constructor's parameters,
    // so it can run just once and must do so before the constructor returns.
    scene.BuildDeferred([&] {
      engine::GameObject& managers = scene.CreateGameObject("Managers");
      masterData = &managers.AddComponent<Brindle::Managers::MasterDataManager>();
      prefs = &managers.AddComponent<Brindle::Managers::PlayerPrefsManager>();
      interior = &managers.AddComponent<Brindle::Managers::InteriorUpdationLevelManager>();
      skins = &managers.AddComponent<Brindle::Managers::SkinPossessionManager>();
      rewards = &managers.AddComponent<Brindle::Providers::RewardInfoProvider>();
      masterData->masterDataGroups = std::move(groups);
      masterData->playerPrefsManager = prefs;
      prefs->masterDataManager = masterData;
      prefs->skinTemplateNames = std::move(skinTemplateNames);
      interior->playerPrefsManager = prefs;
      interior->masterDataManager = masterData;
      skins->masterDataManager = masterData;
      skins->playerPrefsManager = prefs;
      rewards->masterDataManager = masterData;
      rewards->playerPrefsManager = prefs;
      rewards->skinPossessionManager = skins;
    });
  }
  // Clears the scene while both members are still alive, so a component that uses the store on its
  // way out still finds it open.
  ~GameDataScene() { scene.DestroyAllNow(); }
  GameDataScene(const GameDataScene&) = delete;
  GameDataScene& operator=(const GameDataScene&) = delete;

  // Runs one frame, which starts the components.
  void Frame() { scene.Frame(1.0f / 60.0f); }

  // Declared before the scene, because members are destroyed in reverse order and the scene has
  // been given a reference to the store.
  std::unique_ptr<engine::store::KeyValueStore> store;
  engine::Scene scene;
  Brindle::Managers::MasterDataManager* masterData = nullptr;
  Brindle::Managers::PlayerPrefsManager* prefs = nullptr;
  Brindle::Managers::InteriorUpdationLevelManager* interior = nullptr;
  Brindle::Managers::SkinPossessionManager* skins = nullptr;
  Brindle::Providers::RewardInfoProvider* rewards = nullptr;
};

// The authored groups of data/masterdata, loaded once.
const std::vector<Brindle::Schemas::WeightMasterDataPair>& AuthoredGroups();

}  // namespace gamedata
