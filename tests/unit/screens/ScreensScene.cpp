/*
 * Builds a test game around the screens and gives tests the actions a player or the ad service
 * would cause. GameSetup gathers the launch options before the base class is constructed, and the
 * constructor then finishes the ad service's initialization. The other methods act on that running
 * scene, while StoreBefore only writes a save, so call it before building the scene that is to
 * load it.
 */
#include "unit/screens/ScreensScene.h"

#include <stdexcept>
#include <utility>

#include "engine/ui/UiObjects.h"
#include "game/Behaviours/Skins/SwitchSkinButtonBehaviour.h"
#include "game/Managers/AdManager.h"

namespace screens {

namespace {

testsupport::TestGame::Setup GameSetup(const std::filesystem::path& saveDirectory,
                                       std::vector<Brindle::Schemas::WeightMasterDataPair> groups,
                                       bool withSkinScreen) {
  testsupport::TestGame::Setup game;
  game.saveDirectory = saveDirectory;
  game.groups = std::move(groups);
  game.testMiniGames = {{testsupport::TestGame::Kind::Scanning, testsupport::TestGame::Kind::ScanningVIP}};
  game.parts = {Brindle::Scene::GamePart::Screens};
  if (withSkinScreen) game.parts.push_back(Brindle::Scene::GamePart::SkinStands);
  game.firstFrames = 1;
  return game;
}

}  // namespace

ScreensScene::ScreensScene(const std::filesystem::path& saveDirectory,
                           std::vector<Brindle::Schemas::WeightMasterDataPair> groups, bool withSkinScreen)
    : TestGame(GameSetup(saveDirectory, std::move(groups), withSkinScreen)), miniGame(miniGames.front()) {
  ads.FinishInitialize();
}

bool ScreensScene::IsShown(const std::string& name) {
  const engine::GameObject* object = engine::ui::FindUiObject(GetScene(), name, true);
  // A name that matches no object counts as not shown, the same answer as for an inactive one.
  return object && object->IsActiveInHierarchy();
}

void ScreensScene::MakeRewardedAdReady() {
  ads.SetReady(engine::services::AdFormat::Rewarded,
               std::string(Brindle::Managers::AdManager::RewardedAdUnitId), true);
}

void ScreensScene::TapSkinStand(const std::string& skinName) {
  using Stand = Brindle::Behaviours::Skins::SwitchSkinButtonBehaviour;
  for (Stand* stand : skinScreen.changeSkinObjects->GetComponentsInChildren<Stand>(true)) {
    // The stand's first child carries the skin's name, so both the match and the tap's aim use
    // that child and not the stand.
    const engine::Transform& model = stand->GetTransform().GetChild(0);
    if (model.GetGameObject().GetName() != skinName) continue;
    TapWorld(*skinScreen.changeSkinCamera, model.GetPosition());
    return;
  }
  // A misspelt name stops the test here instead of passing as a tap that did nothing.
  throw std::invalid_argument("no stand shows " + skinName);
}

void StoreBefore(const std::filesystem::path& saveDirectory, const std::string& group,
                 std::initializer_list<std::pair<const char*, int>> values) {
  testsupport::StoredSave::Of(group, values).WriteTo(saveDirectory);
}

}  // namespace screens
