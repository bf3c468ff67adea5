#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"
#include "game/Managers/InteriorUpdationLevelManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Schemas/WeightMasterDataPair.h"
#include "support/GameSkinNames.h"

namespace interior {

// One launch: the game-data managers over <saveDirectory>/player.db in a headless scene with tweens,
// injected input and a UI system, plus whatever author adds in the same build (as a scene file would).
class InteriorScene {
 public:
  static constexpr float FrameTime = 1.0f / 60;

  InteriorScene(const std::filesystem::path& saveDirectory,
                std::vector<Brindle::Schemas::WeightMasterDataPair> groups,
                const std::function<void(InteriorScene&)>& author)
      : store(engine::store::KeyValueStore::Open(saveDirectory / "player.db")) {
    scene.Provide(*store);
    scene.Provide(input);
    scene.BuildDeferred([&] {
      engine::GameObject& managers = scene.CreateGameObject("Managers");
      masterData = &managers.AddComponent<Brindle::Managers::MasterDataManager>();
      prefs = &managers.AddComponent<Brindle::Managers::PlayerPrefsManager>();
      interior = &managers.AddComponent<Brindle::Managers::InteriorUpdationLevelManager>();
      masterData->masterDataGroups = std::move(groups);
      masterData->playerPrefsManager = prefs;
      prefs->masterDataManager = masterData;
      prefs->skinTemplateNames = testsupport::GameSkinNames();
      interior->playerPrefsManager = prefs;
      interior->masterDataManager = masterData;
      author(*this);
    });
  }
  ~InteriorScene() { scene.DestroyAllNow(); }
  InteriorScene(const InteriorScene&) = delete;
  InteriorScene& operator=(const InteriorScene&) = delete;

  // Runs one frame with whatever was injected since the last one.
  void Frame() {
    scene.Frame(FrameTime);
    input.BeginFrame();
  }
  // Runs frames until the game clock has passed the given time.
  void RunUntil(float gameSeconds) {
    while (Now() < gameSeconds) Frame();
  }
  float Now() const { return scene.GetTime().time(); }

  std::unique_ptr<engine::store::KeyValueStore> store;
  engine::Scene scene;
  engine::tween::TweenRunner tweens{scene};
  engine::ui::UiSystem ui{scene};
  engine::input::Input input;
  Brindle::Managers::MasterDataManager* masterData = nullptr;
  Brindle::Managers::PlayerPrefsManager* prefs = nullptr;
  Brindle::Managers::InteriorUpdationLevelManager* interior = nullptr;
};

}  // namespace interior
