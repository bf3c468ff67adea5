#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Scene/ManagersBuilder.h"

namespace Brindle::Scene {

// The shoppers who walk through the store behind the till: a spawner at one end of each of two
// cross aisles, with a despawn area where the walk ends at the other. Needs the application manager.
class StoreShoppersBuilder {
 public:
  static void Build(engine::Scene& scene, engine::GameObject& store, const GameManagers& managers);
};

}  // namespace Brindle::Scene
