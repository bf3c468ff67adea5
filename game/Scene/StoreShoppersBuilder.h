#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The shoppers who walk through the store behind the till: a spawner at one end of each of two
// cross aisles, with a despawn area where the walk ends at the other. Needs the application manager:
// without it none are built.
class StoreShoppersBuilder {
 public:
  static void Build(engine::Scene& scene, engine::GameObject& store,
                    Managers::ApplicationManager* application);
};

}  // namespace Brindle::Scene
