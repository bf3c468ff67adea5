/*
 * Adapts the general test game to the upgrade screen: GameSetup turns the short setup into a full
 * one, and the members wrap common actions with the frames they need. Open, Press and
 * FinishRewardedAd run those frames themselves, so a test can check results straight afterwards.
 */
#include "unit/upgrade/UpgradeScene.h"

#include "game/Scene/ScreensOverlayBuilder.h"
#include "game/Scene/ScreensWidgets.h"
#include "unit/flow/FlowTables.h"

namespace upgrade {

namespace {

using Brindle::Scene::GamePart;

testsupport::TestGame::Setup GameSetup(const UpgradeScene::Setup& setup) {
  testsupport::TestGame::Setup game;
  game.save = testsupport::StoredSave::Of("TestFlow", {{"StageCount", 2}, {"CoinCount", setup.coins}});
  game.display = setup.display;
  game.script = setup.script;
  game.groups = setup.groups;
  game.testMiniGames = {{testsupport::TestGame::Kind::Scanning, testsupport::TestGame::Kind::ScanningVIP}};
  game.parts = {GamePart::UpgradeScreen};
  if (setup.withStore) {
    game.parts.insert(game.parts.begin(), GamePart::Store);
    // The coin counter of the overlay, without the other screens.
    game.afterManagers = [](engine::Scene& scene, Brindle::Scene::GameManagers& managers) {
      Brindle::Scene::ScreensWidgets widgets(scene);
      Brindle::Scene::ScreensOverlayBuilder::Build(widgets, *managers.mainViewModel);
    };
  }
  return game;
}

}  // namespace

UpgradeScene::UpgradeScene(Setup setup) : TestGame(GameSetup(setup)) {
  // The ads finish initialising before the rewarded ad is loaded, so a test begins with one ready
  // to show.
  Frames(1);
  ads.FinishInitialize();
  LoadRewardedAd();
}

void UpgradeScene::Open() {
  managers.mainViewModel->GoToUpdateInteriorCommand()->Execute();
  Frames(2);
}

bool UpgradeScene::Press(const std::string& buttonName) {
  // False means that nothing was clicked and no frame ran. True says nothing about whether the
  // purchase went through.
  if (!Click(buttonName)) return false;
  Frames(1);
  return true;
}

void UpgradeScene::FinishRewardedAd(bool rewarded) {
  DeliverRewardedAd(rewarded);
  Frames(1);
  // The manager asks for the next one; it arrives at once here.
  LoadRewardedAd();
}

}  // namespace upgrade
