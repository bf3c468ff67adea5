#pragma once

#include "engine/core/Scene.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/MiniGames/Shelving/ShelvingMiniGameManager.h"

namespace Brindle::Scene {

// The shelving stage: a shop shelf unit of four shelves with three places each, seen from the aisle,
// with the hand where a picked-up good floats, the check marks, the tapping finger and the confetti.
// Everything sits under one "Shelving MiniGame" object.
class ShelvingBuilder {
 public:
  static constexpr const char* ObjectName = "Shelving MiniGame";
  // Beside the store, clear of it, of the till and of the stock room.
  static constexpr engine::Vector3 Place{-40, 0, 30};

  // Builds the stage area at the origin; call inside Scene::BuildDeferred after ManagersBuilder::Build.
  static MiniGames::Shelving::ShelvingMiniGameManager& Build(engine::Scene& scene);
  // The shelving entry of the mini-game module table, built at Place.
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
