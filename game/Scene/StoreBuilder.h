#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/Behaviours/Interior/ControllableCameraBehaviour.h"
#include "game/Behaviours/Interior/DecorUpdationBehaviour.h"
#include "game/Behaviours/Interior/GoodsUpdationBehaviour.h"
#include "game/Behaviours/Interior/WallpaperUpdationBehaviour.h"
#include "game/Scene/SharedManagerTypes.h"
#include "game/Schemas/InteriorTemplateNames.h"

namespace Brindle::Scene {

// What the rest of the scene needs from the supermarket.
struct StoreParts {
  engine::GameObject* store = nullptr;
  // The objects shown only on the interior upgrade screen: the interior camera and its touch area.
  engine::GameObject* interiorUpdationObjects = nullptr;
  engine::render::Camera* interiorCamera = nullptr;
  Behaviours::ControllableCameraBehaviour* interiorCameraBehaviour = nullptr;
  // The sunlight through the store's windows.
  engine::render::Light* mainLight = nullptr;
  Behaviours::DecorUpdationBehaviour* decor = nullptr;
  Behaviours::GoodsUpdationBehaviour* goods = nullptr;
  Behaviours::WallpaperUpdationBehaviour* wallpaper = nullptr;
};

class StoreBuilder {
 public:
  // The shared managers the store's upgrade behaviours follow.
  struct SharedManagers {
    Managers::MasterDataManager& masterData;
    Managers::InteriorUpdationLevelManager& interior;
    // The flow the store's shoppers follow; a store built without it has none.
    Managers::ApplicationManager* application;
  };

  // Builds the supermarket, its upgrade behaviours following the managers' levels and the current
  // group's tables, and the interior camera. Call inside Scene::BuildDeferred, after the managers.
  static StoreParts Build(engine::Scene& scene, const SharedManagers& managers);
  // The names of the store's decorations, shelves and materials, for checking the upgrade tables.
  static Schemas::InteriorTemplateNames TemplateNames();
  // The store's ambient light: bright and even, as under shop lighting.
  static void ApplyLighting(engine::render::RenderSettings& settings);
};

}  // namespace Brindle::Scene
