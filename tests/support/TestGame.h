#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/services/FakeAdMediation.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakeHaptics.h"
#include "engine/services/FakeReview.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Automation/MiniGameStrategy.h"
#include "game/Scene/GameSceneBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "game/Schemas/WeightMasterDataPair.h"
#include "support/TempDir.h"
#include "unit/flow/TestMiniGameManager.h"

namespace testsupport {

// The version a test launch runs, unless its set-up names another.
inline constexpr const char* TestAppVersion = "1.0.0";

// What an earlier launch of this version left in the save: the group drawn and stored integers such as
// "StageCount", so the game opens mid-game.
struct StoredSave {
  std::string group = "MasterDataM";
  std::vector<std::pair<std::string, std::int32_t>> values;

  // A save whose next stage is stageCount of the group.
  static StoredSave AtStage(std::string group, std::int32_t stageCount) {
    return {std::move(group), {{"StageCount", stageCount}}};
  }
  static StoredSave Of(std::string group, std::initializer_list<std::pair<const char*, int>> values) {
    StoredSave save{std::move(group), {}};
    for (const auto& [key, value] : values) save.values.emplace_back(key, value);
    return save;
  }
  // Writes it into the save directory's store, for a launch of appVersion.
  void WriteTo(const std::filesystem::path& saveDirectory,
               const std::string& appVersion = TestAppVersion) const;
  void WriteTo(engine::store::KeyValueStore& store, const std::string& appVersion) const;
};

// One headless launch of the game built by the real GameSceneBuilder: the managers, the parts and
// mini-games a test names, test mini-game managers that win or lose on command, fake platform services
// by default (analytics, review, haptics, an ad service where nothing loads until the test says so),
// and pointer input fed through the real input layer at the start of each frame.
class TestGame {
 public:
  using Kind = flow::TestMiniGameManager::Kind;
  static constexpr float FrameTime = 1.0f / 60.0f;
  static constexpr int Second = 60;

  struct Setup {
    // A temporary directory of the game's own when empty.
    std::filesystem::path saveDirectory;
    engine::app::DisplayMode display = engine::app::DisplayMode::Headless;
    std::optional<std::filesystem::path> script;
    std::string appVersion = TestAppVersion;
    std::uint64_t seed = 7;
    // Written into the store before the scene is built.
    std::optional<StoredSave> save;
    // Parts beside the managers; none by default. Naming miniGames builds GamePart::MiniGames too.
    std::vector<Brindle::Scene::GamePart> parts;
    // The real mini-games to build, in order; with GamePart::MiniGames and none named, every module's.
    std::vector<Brindle::Scene::MiniGameBuild> miniGames;
    // Tables of the groups; the authored ones when empty.
    std::optional<std::vector<Brindle::Schemas::WeightMasterDataPair>> groups;
    // Kinds of each test mini-game manager, in the flow's order, ahead of the real ones.
    std::vector<std::vector<Kind>> testMiniGames;
    // False keeps the desktop analytics outbox of the save directory.
    bool fakeAnalytics = true;
    // False keeps the desktop platform services too (house ads completing at once, review prompt, haptics).
    bool fakeServices = true;
    // The game's own options: autoplay builds the bot.
    Brindle::Scene::GameOptions options;
    // Adjusts the engine's options last, for Run(): limits, a monkey, a report.
    std::function<void(engine::app::ApplicationOptions&)> engineOptions;
    // Adds to the scene once the managers exist, before the parts.
    std::function<void(engine::Scene&, Brindle::Scene::GameManagers&)> afterManagers;
    // Frames run once the scene is built.
    int firstFrames = 0;
  };

  // A launch of only the mini-games named, at a stored stage of the group, over the desktop services
  // (house ads completing at once), as the mini-game tests play it.
  static Setup AtStage(const std::string& group, std::int32_t stageCount,
                       std::vector<Brindle::Scene::MiniGameBuild> miniGames);

  explicit TestGame(Setup setup);
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  engine::Scene& GetScene() { return application->GetScene(); }
  engine::input::Input& Input() { return application->GetInput(); }

  void Frame();
  void Frames(int count = 1);
  // Runs frames until the condition holds, at most maxFrames; returns how many ran.
  int FramesUntil(const std::function<bool()>& condition, int maxFrames = 1200);
  // Runs frames until done() holds, at most maxFrames; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // The whole run as the executable makes it: frames until the engine options' limits, then the report.
  // Returns the run's exit code.
  int Run();

  Brindle::Enums::SceneStateType SceneState() { return managers.application->SceneState()->Value(); }
  std::int32_t StageCount() { return managers.playerPrefs->StageCount()->Value(); }
  std::int32_t Coins() { return managers.playerPrefs->CoinCount()->Value(); }
  // Runs titleFrames frames, leaves the title for play as the start button does, and runs one frame.
  void Start(int titleFrames = 0);

  // The first real mini-game manager of that type, built from Setup::miniGames or the table.
  template <class Manager>
  Manager& MiniGame() {
    for (Brindle::MiniGames::MiniGameManagerBase* built : builtMiniGames) {
      if (auto* manager = dynamic_cast<Manager*>(built)) return *manager;
    }
    throw std::logic_error("the game has no mini-game of that type");
  }

  // Pointer actions, each fed at the start of the next frame, which then runs.
  void Press(engine::Vector2 at);
  void Move(engine::Vector2 to);
  void Release();
  // Presses and releases in two frames.
  void Tap(engine::Vector2 at);
  // Taps where the camera shows a world point.
  void TapWorld(const engine::render::Camera& camera, const engine::Vector3& point);
  // Taps the middle of the visible, interactable UI button of that name; false when there is none.
  bool PressButton(const std::string& name);
  // Lets the strategy act in every frame of play from now on, through onInput.
  void PlayWith(Brindle::Automation::MiniGameStrategy& strategy);
  // Called in every frame's input phase, after the queued pointer action.
  std::function<void(engine::input::Input&)> onInput;

  // The pressable button of that name, or nullptr.
  engine::ui::Button* Button(const std::string& name);
  // Clicks the pressable button of that name without the pointer; false when there is none. Runs no frame.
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

 private:
  std::optional<TempDir> _ownDirectory;
  std::function<void(engine::input::Input&)> _next;

 public:
  engine::services::FakeAnalytics analytics;
  engine::services::FakeReview review;
  engine::services::FakeHaptics haptics;
  engine::services::FakeAdMediation ads;
  std::unique_ptr<engine::app::Application> application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameScene built;
  Brindle::Scene::GameManagers& managers = built.managers;
  std::vector<flow::TestMiniGameManager*> miniGames;
  std::vector<Brindle::MiniGames::MiniGameManagerBase*> builtMiniGames;
};

}  // namespace testsupport
