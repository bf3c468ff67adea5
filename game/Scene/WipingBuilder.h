#pragma once

#include "game/MiniGames/MiniGameModule.h"

namespace Brindle::Scene {

// The wiping mini-game's place in the scene: for now only its manager, which cannot end a stage.
class WipingBuilder {
 public:
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
