#include "Scene/GameSceneBuilder.h"

#include "engine/app/Application.h"

namespace Brindle::Scene {

void GameSceneBuilder::Build(engine::app::Application& application) {
  application.GetScene().BuildDeferred([] {});
}

}  // namespace Brindle::Scene
