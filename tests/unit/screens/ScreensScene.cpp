#include "unit/screens/ScreensScene.h"

#include <stdexcept>
#include <utility>

#include "engine/store/KeyValueStore.h"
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
  return game;
}

}  // namespace

ScreensScene::ScreensScene(const std::filesystem::path& saveDirectory,
                           std::vector<Brindle::Schemas::WeightMasterDataPair> groups, bool withSkinScreen)
    : TestGame(GameSetup(saveDirectory, std::move(groups), withSkinScreen)), miniGame(miniGames.front()) {
  // Injected after the application has begun the frame's input, as a player's touch arrives.
  GetScene().AddFrameHook(engine::FramePhase::Input, [this](float) {
    if (auto inject = std::exchange(_nextInput, {})) inject(GetScene().Locate<engine::input::Input>());
  });
  Frames(1);
  ads.FinishInitialize();
}

bool ScreensScene::IsShown(const std::string& name) {
  const engine::GameObject* object = engine::ui::FindUiObject(GetScene(), name, true);
  return object && object->IsActiveInHierarchy();
}

void ScreensScene::MakeRewardedAdReady() {
  ads.SetReady(engine::services::AdFormat::Rewarded,
               std::string(Brindle::Managers::AdManager::RewardedAdUnitId), true);
}

void ScreensScene::TapSkinStand(const std::string& skinName) {
  using Stand = Brindle::Behaviours::Skins::SwitchSkinButtonBehaviour;
  for (Stand* stand : skinScreen.changeSkinObjects->GetComponentsInChildren<Stand>(true)) {
    const engine::Transform& model = stand->GetTransform().GetChild(0);
    if (model.GetGameObject().GetName() != skinName) continue;
    const engine::Vector3 point = skinScreen.changeSkinCamera->WorldToScreenPoint(model.GetPosition());
    _nextInput = [point](engine::input::Input& input) { input.InjectPress({point.x, point.y}); };
    Frames(1);
    _nextInput = [](engine::input::Input& input) { input.InjectRelease(); };
    Frames(1);
    return;
  }
  throw std::invalid_argument("no stand shows " + skinName);
}

void StoreBefore(const std::filesystem::path& saveDirectory, const std::string& group,
                 std::initializer_list<std::pair<const char*, int>> values) {
  auto store = engine::store::KeyValueStore::Open(saveDirectory / "player.db");
  store->SetString("Version", "v1.0.0");
  store->SetString("MasterDataName", group);
  for (const auto& [key, value] : values) store->SetInt(key, value);
}

}  // namespace screens
