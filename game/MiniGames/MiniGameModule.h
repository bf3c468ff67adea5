#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/Enums/MiniGameStateType.h"

namespace Brindle::Scene {
struct GameManagers;
}
namespace Brindle::Automation {
class MiniGameStrategy;
}

namespace Brindle::MiniGames {

class MiniGameManagerBase;

// One mini-game as the rest of the game sees it: the kinds it plays, how its stage area is built into
// the scene, how the loader checks a stage's parameter text, how the bot plays it and whether the
// report samples its frames. The validator, the game scene builder, the stage reporter and the bot
// all read these and nothing else, so a new mini-game is one entry of MiniGameModuleTable.
struct MiniGameModule {
  // A readable name for messages and logs ("Checkout").
  std::string name;
  std::vector<Enums::MiniGameStateType> kinds;
  // False for a placeholder whose manager cannot end a stage: the loader refuses stages of its kinds.
  bool canEndStage = true;
  // Builds the stage area into the scene and returns its manager, which the flow then switches to.
  // Called inside Scene::BuildDeferred, after the shared managers exist.
  std::function<MiniGameManagerBase&(engine::Scene&, const Scene::GameManagers&)> build;
  // Why a stage's parameter text is refused for the kind, or nothing when it is accepted. Empty when
  // the mini-game reads no parameter: any text is accepted then.
  std::function<std::optional<std::string>(Enums::MiniGameStateType, const std::string&)> checkParameters;
  // The bot's way of playing these kinds; empty when the bot has none. Given the run's seed: a strategy
  // that varies its play draws from a source of its own, never the game's, or a replay (which has no bot)
  // would see other draws from there on.
  std::function<std::shared_ptr<Automation::MiniGameStrategy>(std::uint64_t seed)> makeStrategy;
  // True when the report's frame figures include this mini-game's play.
  bool sampleFrames = true;
  // The kinds whose stages have a VIP customer: a rewarded ad to start, five times the pay, a skip.
  std::vector<Enums::MiniGameStateType> vipKinds;
  // False when the background shoppers must make way while this mini-game is current.
  bool showsShoppers = true;
};

}  // namespace Brindle::MiniGames
