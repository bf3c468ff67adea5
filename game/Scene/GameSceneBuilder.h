#pragma once

namespace engine::app {
class Application;
}

namespace Brindle::Scene {

// Builds the game's scene into a fresh application, as a scene file would.
class GameSceneBuilder {
 public:
  static void Build(engine::app::Application& application);
};

}  // namespace Brindle::Scene
