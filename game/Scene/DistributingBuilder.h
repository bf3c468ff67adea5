#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/Distributing/DistributingMiniGameManager.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The distributing game's set, in the back room: a conveyor line seen from above, the two switch arms
// beside it, the two coloured destination pads the arms push onto and the reject pad at the line's
// end, each pad and arm showing the symbol of the goods it takes; the camera, and the screen with the
// hint, the hearts and the continue panel. Everything sits under one "Distributing MiniGame" object.
class DistributingBuilder {
 public:
  // Name of the manager's object; the first word names the mini-game in the continue ad's place.
  static constexpr const char* ObjectName = "Distributing MiniGame";
  static constexpr engine::Vector3 Place{90, 0, -100};

  static MiniGames::Distributing::DistributingMiniGameManager& Build(engine::Scene& scene,
                                                                     Managers::AudioManager& audio,
                                                                     const engine::Vector3& position = Place);
  // The distributing entry of the mini-game module table.
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
