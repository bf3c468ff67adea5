/*
 * Launches the test game with one conveyor mini-game at a stored stage and one frame already run.
 */
#include "support/QuotaGameScene.h"

namespace testsupport {

namespace {

TestGame::Setup QuotaSetup(const Brindle::Scene::MiniGameBuild& build, int stageCount) {
  TestGame::Setup setup = TestGame::AtStage("MasterDataM", stageCount, {build});
  setup.firstFrames = 1;
  return setup;
}

}  // namespace

// The base class has built the game by the time MiniGame searches it; a build of another type
// makes it throw.
QuotaGameScene::QuotaGameScene(const Brindle::Scene::MiniGameBuild& build, int stageCount)
    : TestGame(QuotaSetup(build, stageCount)),
      manager(&MiniGame<Brindle::MiniGames::Quota::QuotaMiniGameManagerBase>()) {}

bool QuotaGameScene::LineRuns() {
  for (const auto& conveyor : manager->mainConveyors) {
    if (!conveyor || !conveyor->conveyorOn) return false;
  }
  // A line without conveyors does not count as running.
  return !manager->mainConveyors.empty();
}

}  // namespace testsupport
