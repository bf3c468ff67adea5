#pragma once

#include "game/Scene/GameSceneParts.h"

namespace engine::app {
class Application;
}

namespace Brindle::Scene {

// Builds the game's scene into a fresh application, as a scene file would.
class GameSceneBuilder {
 public:
  // The whole game.
  static void Build(engine::app::Application& application, const GameOptions& options);
  // The managers and the chosen parts; the bot too when the options ask for autoplay.
  static GameScene Build(engine::app::Application& application, const GameSceneParts& parts);
};

}  // namespace Brindle::Scene
