#pragma once

#include "engine/core/Scene.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/MiniGames/Sorting/SortingMiniGameManager.h"

namespace Brindle::Scene {

// The sorting stage in the stock room: four cardboard crates of four compartments on a packing table,
// seen from above, with the hand where a picked-up good floats, the check marks, the tapping finger
// and the confetti. Everything sits under one "Sorting MiniGame" object.
class SortingBuilder {
 public:
  static constexpr const char* ObjectName = "Sorting MiniGame";
  // The stock room stands beside the store, clear of it and of the till.
  static constexpr engine::Vector3 Place{-40, 0, 0};

  // Builds the stage area at the origin; call inside Scene::BuildDeferred after ManagersBuilder::Build.
  static MiniGames::Sorting::SortingMiniGameManager& Build(engine::Scene& scene);
  // The sorting entry of the mini-game module table, built at Place.
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
