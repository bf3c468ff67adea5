#pragma once

#include "engine/core/Scene.h"
#include "game/Scene/ScreenManagers.h"
#include "game/Views/UpdateInteriorView.h"

namespace Brindle::Scene {

class UpgradeScreenBuilder {
 public:
  // Builds the interior upgrade screen's canvas: a panel in the lower part of the screen (the store
  // shows above it) with the wallpaper, decor and goods rows, the back and the to-skins buttons.
  // Call inside Scene::BuildDeferred, after the managers.
  static Views::UpdateInteriorView& Build(engine::Scene& scene, const ScreenManagers& managers);
};

}  // namespace Brindle::Scene
