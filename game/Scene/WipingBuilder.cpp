#include "game/Scene/WipingBuilder.h"

#include "game/MiniGames/Wiping/WipingMiniGameManager.h"

namespace Brindle::Scene {

MiniGames::MiniGameModule WipingBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Wiping";
  module.kinds = {Enums::MiniGameStateType::Wiping};
  module.canEndStage = false;
  module.sampleFrames = false;
  module.build = [](engine::Scene& scene, const GameManagers&) -> MiniGames::MiniGameManagerBase& {
    return scene.CreateGameObject("Wiping MiniGame").AddComponent<MiniGames::Wiping::WipingMiniGameManager>();
  };
  return module;
}

}  // namespace Brindle::Scene
