#pragma once

#include "engine/core/Scene.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/MiniGames/Wiping/WipingMiniGameManager.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The grimy glass top of the deli counter, seen from above: the counter with goods under the glass,
// the grime drawn from the mask, and the share wiped clean on screen. Everything sits under one
// "Wiping MiniGame" object.
class WipingBuilder {
 public:
  static constexpr const char* ObjectName = "Wiping MiniGame";
  // Beside the store, clear of the other stage areas.
  static constexpr engine::Vector3 Place{-40, 0, -40};

  static MiniGames::Wiping::WipingMiniGameManager& Build(engine::Scene& scene,
                                                         Managers::ApplicationManager& application);
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
