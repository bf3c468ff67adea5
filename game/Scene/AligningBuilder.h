#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/Aligning/AligningMiniGameManager.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The aligning game's set, a display wall of the store: the grid of display places on a painted
// wall, the camera in front of it, confetti above, and the screen with the hint, the hearts and the
// continue panel. Everything sits under one "Aligning MiniGame" object.
class AligningBuilder {
 public:
  // Name of the manager's object; the first word names the mini-game in the continue ad's place.
  static constexpr const char* ObjectName = "Aligning MiniGame";
  // Where the game scene puts the set: far behind the store, clear of the other sets.
  static constexpr engine::Vector3 Place{100, 0, -100};
  // The parent of the grid's slots, for the bot.
  static constexpr const char* SlotsName = "Slots";

  static MiniGames::Aligning::AligningMiniGameManager& Build(engine::Scene& scene,
                                                             Managers::AudioManager& audio,
                                                             const engine::Vector3& position = Place);
  // The aligning entry of the mini-game module table.
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
