#pragma once

#include "engine/core/Scene.h"
#include "game/MiniGames/Collecting/CollectingMiniGameManager.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The car park in front of the store where loose carts are gathered: the lot with its bays, the carts,
// the collector, a camera looking down the lot, the count, the clock, the hearts and the continue
// panel. Everything sits under one "Collecting MiniGame" object.
class CollectingBuilder {
 public:
  static constexpr const char* ObjectName = "Collecting MiniGame";
  // Out in front of the store, clear of the other stage areas.
  static constexpr engine::Vector3 Place{40, 0, 40};

  static MiniGames::Collecting::CollectingMiniGameManager& Build(engine::Scene& scene,
                                                                 Managers::ApplicationManager& application,
                                                                 Managers::AudioManager& audio);
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
