#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Brindle::Scene {

// The supermarket's building: floor, ceiling, side walls and the glazed entrance wall. The floor, the
// ceiling and the walls carry the receivers that repaint them with the wallpaper level's materials.
class StoreShell {
 public:
  // Builds the shell under parent.
  static void Build(engine::Scene& scene, engine::GameObject& parent);
};

}  // namespace Brindle::Scene
