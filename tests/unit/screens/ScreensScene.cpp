#include "unit/screens/ScreensScene.h"

#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiObjects.h"
#include "game/Managers/AdManager.h"

namespace screens {

namespace {

testsupport::TestGame::Setup GameSetup(const std::filesystem::path& saveDirectory,
                                       std::vector<Brindle::Schemas::WeightMasterDataPair> groups) {
  testsupport::TestGame::Setup game;
  game.saveDirectory = saveDirectory;
  game.groups = std::move(groups);
  game.testMiniGames = {{testsupport::TestGame::Kind::Scanning, testsupport::TestGame::Kind::ScanningVIP}};
  game.parts = {Brindle::Scene::GamePart::Screens};
  return game;
}

}  // namespace

ScreensScene::ScreensScene(const std::filesystem::path& saveDirectory,
                           std::vector<Brindle::Schemas::WeightMasterDataPair> groups)
    : TestGame(GameSetup(saveDirectory, std::move(groups))), miniGame(miniGames.front()) {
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

void StoreBefore(const std::filesystem::path& saveDirectory, const std::string& group,
                 std::initializer_list<std::pair<const char*, int>> values) {
  auto store = engine::store::KeyValueStore::Open(saveDirectory / "player.db");
  store->SetString("Version", "v1.0.0");
  store->SetString("MasterDataName", group);
  for (const auto& [key, value] : values) store->SetInt(key, value);
}

}  // namespace screens
