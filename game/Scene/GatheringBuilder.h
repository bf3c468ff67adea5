#pragma once

#include "engine/core/Scene.h"
#include "game/MiniGames/Gathering/GatheringMiniGameManager.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The stockroom table of the gathering stage: a walled board with the goal hole at the near end, a
// picture of small cubes, the pusher, a camera looking down the board, and the count on screen.
// Everything sits under one "Gathering MiniGame" object.
class GatheringBuilder {
 public:
  static constexpr const char* ObjectName = "Gathering MiniGame";
  // Beside the store on the left, clear of the other stage areas.
  static constexpr engine::Vector3 Place{-40, 0, 0};

  static MiniGames::Gathering::GatheringMiniGameManager& Build(engine::Scene& scene,
                                                               Managers::ApplicationManager& application);
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
