#pragma once

#include "game/MiniGames/Quota/QuotaMiniGameManagerBase.h"
#include "support/TestGame.h"

namespace testsupport {

// The test game with a single conveyor-line mini-game (distributing or catching) built into it, on the
// authored tables of group "MasterDataM" at a stored stage of that game, over the desktop services.
class QuotaGameScene : public TestGame {
 public:
  using State = Brindle::MiniGames::Quota::QuotaState;

  QuotaGameScene(const Brindle::Scene::MiniGameBuild& build, int stageCount);

  State GameState() { return manager->State()->Value(); }
  int Life() { return manager->Life()->Value(); }
  // Whether every main conveyor runs.
  bool LineRuns();

  Brindle::MiniGames::Quota::QuotaMiniGameManagerBase* manager = nullptr;
};

}  // namespace testsupport
