#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/services/FakeAdMediation.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakeHaptics.h"
#include "engine/services/FakeReview.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scene/GameSceneBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "game/Schemas/WeightMasterDataPair.h"
#include "unit/flow/TestMiniGameManager.h"

namespace testsupport {

// One headless launch of the game built by the real GameSceneBuilder: the managers, the parts a test
// names, test mini-game managers that win or lose on command, and fake platform services (analytics,
// review, haptics, an ad service where nothing loads until the test says so).
class TestGame {
 public:
  using Kind = flow::TestMiniGameManager::Kind;
  static constexpr float FrameTime = 1.0f / 60.0f;

  struct Setup {
    std::filesystem::path saveDirectory;
    engine::app::DisplayMode display = engine::app::DisplayMode::Headless;
    std::optional<std::filesystem::path> script;
    std::string appVersion = "1.0.0";
    // Parts beside the managers; none by default.
    std::vector<Brindle::Scene::GamePart> parts;
    // Tables of the groups; the authored ones when empty.
    std::optional<std::vector<Brindle::Schemas::WeightMasterDataPair>> groups;
    // Kinds of each test mini-game manager, in the flow's order.
    std::vector<std::vector<Kind>> testMiniGames;
    // False keeps the desktop analytics outbox of the save directory.
    bool fakeAnalytics = true;
    // False keeps the desktop platform services (house ads, review prompt, haptics) too.
    bool fakeServices = true;
    // Adds to the scene once the managers exist, before the parts.
    std::function<void(engine::Scene&, Brindle::Scene::GameManagers&)> afterManagers;
  };

  explicit TestGame(Setup setup);
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  engine::Scene& GetScene() { return application->GetScene(); }
  // Runs frames of FrameTime.
  void Frames(int count = 1);
  // Runs frames until the condition holds, at most maxFrames; returns how many ran.
  int FramesUntil(const std::function<bool()>& condition, int maxFrames = 1200);

  Brindle::Enums::SceneStateType State() { return managers.application->SceneState()->Value(); }
  std::int32_t StageCount() { return managers.playerPrefs->StageCount()->Value(); }
  std::int32_t Coins() { return managers.playerPrefs->CoinCount()->Value(); }

  // The pressable button of that name, or nullptr.
  engine::ui::Button* Button(const std::string& name);
  // Clicks the pressable button of that name; false when there is none. Runs no frame.
  bool Click(const std::string& name);
  // Whether a UI object of that name is active in the hierarchy; throws when there is none.
  bool Shown(const std::string& objectName);
  // The text of a UI object of that name.
  engine::ui::Text& TextOf(const std::string& objectName);

  // The ad service shows the rewarded ad asked for, pays when told, and closes it.
  void DeliverRewardedAd(bool rewarded);
  void LoadRewardedAd();
  int RewardedAdsShown() const;
  // The recorded plays of the headless audio device, and how many played the named clip.
  engine::audio::HeadlessAudioDevice& Audio();
  int Plays(const std::string& clipName);

  engine::services::FakeAnalytics analytics;
  engine::services::FakeReview review;
  engine::services::FakeHaptics haptics;
  engine::services::FakeAdMediation ads;
  std::unique_ptr<engine::app::Application> application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameScene built;
  Brindle::Scene::GameManagers& managers = built.managers;
  std::vector<flow::TestMiniGameManager*> miniGames;
};

}  // namespace testsupport
