#include "game/Scene/GameSceneBuilder.h"

#include "engine/app/Application.h"
#include "game/Constants/CustomLayers.h"

namespace Brindle::Scene {

void GameSceneBuilder::Build(engine::app::Application& /*application*/) {
  // Layer names first: the game caches every layer index on its first lookup.
  Constants::CustomLayers::Register();
}

}  // namespace Brindle::Scene
