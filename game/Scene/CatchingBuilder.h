#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/Catching/CatchingMiniGameManager.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The catching game's set, at the stockroom's delivery chute: a conveyor high up that drops the goods
// off its end, the shopping cart on the floor below, the play area the finger slides the cart on, the
// camera, and the screen with the hint, the hearts and the continue panel. Everything sits under one
// "Catching MiniGame" object.
class CatchingBuilder {
 public:
  // Name of the manager's object; the first word names the mini-game in the continue ad's place.
  static constexpr const char* ObjectName = "Catching MiniGame";
  static constexpr engine::Vector3 Place{-90, 0, -100};

  static MiniGames::Catching::CatchingMiniGameManager& Build(engine::Scene& scene,
                                                             Managers::AudioManager& audio,
                                                             const engine::Vector3& position = Place);
  // The catching entry of the mini-game module table.
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
