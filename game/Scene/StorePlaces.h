#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Behaviours/Interior/DecorUpdationBehaviour.h"

namespace Brindle::Scene {

// The places in the store where the upgrades appear: the twenty-eight shelf slots and the nineteen
// decoration places.
class StorePlaces {
 public:
  // Makes one child of goods per shelf column, named after it, where its shelf stands.
  static void BuildShelfSlots(engine::Scene& scene, engine::GameObject& goods);
  // Makes each decoration category's place under the behaviour's object and hands the behaviour the
  // places and the category's templates.
  static void BuildDecorPlaces(engine::Scene& scene, Behaviours::DecorUpdationBehaviour& decor);
};

}  // namespace Brindle::Scene
