/*
 * Launches the game on a stored save at the chosen stage, limited to the mini-games part, and
 * gives tests access to the scanning objects.
 */
#include "CheckoutScene.h"

namespace scanning {

namespace {

testsupport::TestGame::Setup GameSetup(int stageCount) {
  testsupport::TestGame::Setup game;
  game.save = testsupport::StoredSave::AtStage("MasterDataM", stageCount);
  game.fakeServices = false;
  game.parts = {Brindle::Scene::GamePart::MiniGames};
  return game;
}

}  // namespace

// The base class is initialized first, so the game exists when the manager is looked up.
CheckoutScene::CheckoutScene(int stageCount)
    : TestGame(GameSetup(stageCount)),
      manager(&MiniGame<Brindle::MiniGames::Scanning::ScanningMiniGameManager>()) {}

Brindle::MiniGames::Scanning::ItemSpawner& CheckoutScene::Spawner() {
  return *GetScene().FindComponent<Brindle::MiniGames::Scanning::ItemSpawner>(true);
}

}  // namespace scanning
