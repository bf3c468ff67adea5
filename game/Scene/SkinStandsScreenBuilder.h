#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Scene/ScreenManagers.h"
#include "game/Views/ChangeScannerSkinView.h"

namespace Brindle::Scene {

class SkinStandsScreenBuilder {
 public:
  // Builds the skin screen's canvas (tabs with badges, paging arrows, back and to-interior buttons)
  // and its view over the shelf and the two groups of stands it switches between.
  static Views::ChangeScannerSkinView& Build(engine::Scene& scene, const ScreenManagers& managers,
                                             engine::GameObject& shelf, engine::GameObject& scannerStands,
                                             engine::GameObject& cartStands);
};

}  // namespace Brindle::Scene
