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
  // The picture's cubes: small and light, on a grid a little wider than they are.
  static constexpr float CubeEdge = 0.36f;
  static constexpr float CubeSpan = 0.42f;
  static constexpr float CubeMass = 0.05f;
  static constexpr float CubeDrag = 1;
  // Slick enough that a shove carries a cube on, rough enough that it stops soon after.
  static constexpr float CubeFriction = 0.12f;

  static MiniGames::Gathering::GatheringMiniGameManager& Build(engine::Scene& scene,
                                                               Managers::ApplicationManager& application);
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
