#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/services/FakeAdMediation.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakeHaptics.h"
#include "engine/services/FakeReview.h"
#include "engine/ui/Text.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "game/Schemas/WeightMasterDataPair.h"
#include "game/Views/UpdateInteriorView.h"
#include "support/TempDir.h"

namespace upgrade {

// One launch with the game's managers, the upgrade screen, a test checkout and an advertising
// manager over a fake service whose rewarded unit is loaded. The player has left stage 1 behind.
class UpgradeScene {
 public:
  struct Setup {
    engine::app::DisplayMode display = engine::app::DisplayMode::Headless;
    std::optional<std::filesystem::path> script;
    // Tables of the only group; the authored ones when empty.
    std::optional<std::vector<Brindle::Schemas::WeightMasterDataPair>> groups;
    std::int32_t coins = 0;
    // Also builds the store with its interior camera and the coin counter overlay, as the game does.
    bool withStore = false;
  };

  explicit UpgradeScene(Setup setup);
  ~UpgradeScene();
  UpgradeScene(const UpgradeScene&) = delete;
  UpgradeScene& operator=(const UpgradeScene&) = delete;

  // Runs frames of 1/60 s.
  void Frames(int count = 1);
  // Opens the upgrade screen the way the title's shop button does.
  void Open();
  // Clicks the named UI button when a player could press it now; false when none could.
  bool Press(const std::string& buttonName);
  // Whether a UI object of this name is shown.
  bool Shown(const std::string& objectName);
  // The text of a UI object of this name.
  engine::ui::Text& TextOf(const std::string& objectName);
  // Lets the rewarded advertisement on screen play out: with the reward, or closed before it.
  void FinishRewardedAd(bool rewarded);
  // How many rewarded advertisements have been shown.
  int RewardedAdsShown() const;
  // How many times the named clip has played.
  int Plays(const std::string& clipName);
  Brindle::Enums::SceneStateType State() { return managers.application->SceneState()->Value(); }
  std::int32_t Coins() { return managers.playerPrefs->CoinCount()->Value(); }

  testsupport::TempDir directory;
  engine::services::FakeAnalytics analytics;
  engine::services::FakeReview review;
  engine::services::FakeHaptics haptics;
  engine::services::FakeAdMediation ads;
  std::unique_ptr<engine::app::Application> application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameManagers managers;
  Brindle::Views::UpdateInteriorView* view = nullptr;
};

}  // namespace upgrade
