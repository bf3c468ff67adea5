#include "CheckoutScene.h"

#include "engine/core/FramePhase.h"
#include "engine/store/KeyValueStore.h"
#include "game/Managers/ApplicationManager.h"

namespace scanning {

namespace {

constexpr const char* AppVersion = "test";

testsupport::TestGame::Setup GameSetup(const std::filesystem::path& saveDirectory, int stageCount) {
  {
    auto store = engine::store::KeyValueStore::Open(saveDirectory / "player.db");
    store->SetString("Version", std::string("v") + AppVersion);
    store->SetString("MasterDataName", "MasterDataM");
    store->SetInt("StageCount", stageCount);
  }
  testsupport::TestGame::Setup game;
  game.saveDirectory = saveDirectory;
  game.appVersion = AppVersion;
  game.fakeServices = false;
  game.parts = {Brindle::Scene::GamePart::MiniGames};
  return game;
}

}  // namespace

CheckoutScene::CheckoutScene(int stageCount) : TestGame(GameSetup(directory.Path(), stageCount)) {
  for (const auto& miniGame : managers.application->miniGameManagers) {
    if (auto* checkout =
            dynamic_cast<Brindle::MiniGames::Scanning::ScanningMiniGameManager*>(miniGame.Get())) {
      manager = checkout;
    }
  }
  GetScene().AddFrameHook(engine::FramePhase::Input, [this](float) {
    if (onInput) onInput(Input());
  });
}

Brindle::MiniGames::Scanning::ItemSpawner& CheckoutScene::Spawner() {
  return *Scene().FindComponent<Brindle::MiniGames::Scanning::ItemSpawner>(true);
}

Brindle::Enums::SceneStateType CheckoutScene::SceneState() {
  return managers.application->SceneState()->Value();
}

void CheckoutScene::Frame() {
  Scene().Frame(FrameTime);
}

void CheckoutScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

bool CheckoutScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

}  // namespace scanning
