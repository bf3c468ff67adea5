#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/Application.h"
#include "engine/services/FakeAdMediation.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakeReview.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "game/Schemas/WeightMasterDataPair.h"
#include "support/TempDir.h"
#include "unit/flow/TestMiniGameManager.h"

namespace flow {

// One headless launch of the real flow over a save directory: the game's managers, the main view
// model and test mini-game managers that win or lose on command. Tables default to the authored ones.
class FlowScene {
 public:
  struct Setup {
    std::optional<std::vector<Brindle::Schemas::WeightMasterDataPair>> groups;
    // Kinds of each test manager, in the flow's order; one checkout manager by default.
    std::vector<std::vector<TestMiniGameManager::Kind>> managers{
        {TestMiniGameManager::Kind::Scanning, TestMiniGameManager::Kind::ScanningVIP}};
    // False keeps the desktop analytics outbox of the save directory.
    bool fakeAnalytics = true;
  };

  FlowScene(const std::filesystem::path& saveDirectory, Setup setup);
  ~FlowScene();
  FlowScene(const FlowScene&) = delete;
  FlowScene& operator=(const FlowScene&) = delete;

  // Runs frames of 1/60 s.
  void Frames(int count = 1);
  engine::Scene& GetScene() { return application->GetScene(); }
  Brindle::Enums::SceneStateType State() { return managers.application->SceneState()->Value(); }
  std::int32_t StageCount() { return managers.playerPrefs->StageCount()->Value(); }
  std::int32_t Coins() { return managers.playerPrefs->CoinCount()->Value(); }
  // The manager playing the current stage.
  TestMiniGameManager& Current();

  std::unique_ptr<engine::app::Application> application;
  engine::services::FakeAnalytics analytics;
  engine::services::FakeReview review;
  // Nothing loads until a test says so.
  engine::services::FakeAdMediation ads;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameManagers managers;
  std::vector<TestMiniGameManager*> miniGames;
};

}  // namespace flow
