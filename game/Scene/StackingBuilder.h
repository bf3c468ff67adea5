#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/MiniGames/Stacking/StackingMiniGameManager.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The stacking game's set, in the store's loading bay: a concrete floor, a coloured platform, the
// launcher on its overhead rail with the guide arrows, the stock to stack, the camera, and the screen
// with the countdown, the hearts and the continue panel. Everything sits under one
// "Stacking MiniGame" object.
class StackingBuilder {
 public:
  // Name of the manager's object; the first word names the mini-game in the continue ad's place.
  static constexpr const char* ObjectName = "Stacking MiniGame";
  // Where the game scene puts the set: behind the store, clear of the other sets.
  static constexpr engine::Vector3 Place{40, 0, -60};

  // Builds the set at position. Call inside Scene::BuildDeferred after ManagersBuilder::Build; the
  // caller adds the manager to the flow's mini-game managers.
  static MiniGames::Stacking::StackingMiniGameManager& Build(engine::Scene& scene,
                                                             Managers::AudioManager& audio,
                                                             const engine::Vector3& position = Place);
  // The stacking entry of the mini-game module table.
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
