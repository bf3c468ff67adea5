#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/services/FakeAdMediation.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakeHaptics.h"
#include "engine/services/FakeReview.h"
#include "game/Behaviours/Skins/SwitchSkinButtonBehaviour.h"
#include "game/Managers/AdManager.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "game/Scene/SkinStandsBuilder.h"
#include "support/TempDir.h"
#include "unit/flow/TestMiniGameManager.h"

namespace skins {

// One headless launch with the game's managers, the skin room and its screen, a test checkout and
// an advertising manager over a fake service whose rewarded unit is loaded.
class SkinScene {
 public:
  using Stand = Brindle::Behaviours::Skins::SwitchSkinButtonBehaviour;

  // How the launch runs: headless by default; offscreen renders, and a script drives Run().
  struct Setup {
    engine::app::DisplayMode display = engine::app::DisplayMode::Headless;
    std::optional<std::filesystem::path> script;
  };

  SkinScene();
  explicit SkinScene(Setup setup);
  ~SkinScene();
  SkinScene(const SkinScene&) = delete;
  SkinScene& operator=(const SkinScene&) = delete;

  // Runs frames of 1/60 s.
  void Frames(int count = 1);
  // Opens the skin screen the way the title's skin button does, and lets it settle.
  void Open();
  // Opens the skin screen on the tab of a kind; a tab's stands wake only once it is shown.
  void OpenOn(Brindle::Enums::SkinType type);
  // The stand showing the named skin.
  Stand& StandOf(const std::string& skinName);
  // Clicks the named UI button when a player could press it now; false when none could.
  bool Press(const std::string& buttonName);
  // Presses and releases the pointer over a stand's model, as a player's tap; pages the shelf right
  // first when the stand is off screen.
  void Tap(const std::string& skinName);
  // Presses and releases the pointer at a screen point.
  void TapAt(engine::Vector2 point);
  // The first skin of a kind that a stage rewards: its stage and name.
  std::pair<std::int32_t, std::string> FirstRewarded(Brindle::Enums::SkinType type);
  // Lets the rewarded advertisement on screen play out: with the reward, or closed before it.
  void FinishRewardedAd(bool rewarded);

  engine::Scene& GetScene() { return application->GetScene(); }
  engine::audio::HeadlessAudioDevice& Audio();
  // Whether a UI object of this name is shown.
  bool Shown(const std::string& objectName);

  testsupport::TempDir directory;
  engine::services::FakeAnalytics analytics;
  engine::services::FakeReview review;
  engine::services::FakeHaptics haptics;
  engine::services::FakeAdMediation ads;
  std::unique_ptr<engine::app::Application> application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameManagers managers;
  Brindle::Scene::SkinScreen screen;

 private:
  std::function<void(engine::input::Input&)> _nextInput;
};

}  // namespace skins
