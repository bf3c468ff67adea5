#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/Scene/SharedManagerTypes.h"
#include "game/Views/ChangeScannerSkinView.h"

namespace Brindle::Scene {

// The skin screen as built into the scene.
struct SkinScreen {
  // The room, its camera and the shelf of stands; shown only while the skin screen is open.
  engine::GameObject* changeSkinObjects = nullptr;
  engine::render::Camera* changeSkinCamera = nullptr;
  // The shelf that pages, holding the scanner and the cart stands.
  engine::GameObject* shelf = nullptr;
  Views::ChangeScannerSkinView* view = nullptr;
};

class SkinStandsBuilder {
 public:
  // The shared managers the skin room and its screen use.
  struct SharedManagers {
    Managers::ApplicationManager& application;
    Managers::AudioManager& audio;
    Managers::MasterDataManager& masterData;
    Managers::PlayerPrefsManager& playerPrefs;
    Managers::PrefabsManager& prefabs;
    Managers::SkinPossessionManager& skins;
    ViewModels::MainViewModel& mainViewModel;
  };

  // Builds the skin room (one stand per scanner and cart skin on a shelf, its camera and the touch
  // selection) under an inactive "Change Skin Objects" group, sets it as the flow's changeSkinObjects,
  // and builds the skin screen's canvas over it. Call inside Scene::BuildDeferred, after the managers.
  static SkinScreen Build(engine::Scene& scene, const SharedManagers& managers);
};

}  // namespace Brindle::Scene
