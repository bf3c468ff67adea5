#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/Behaviours/Skins/SwitchSkinButtonBehaviour.h"
#include "support/TestGame.h"

namespace skins {

// One headless launch with the game's managers, the skin room and its screen, a test checkout and
// an advertising manager over a fake service whose rewarded unit is loaded.
class SkinScene : public testsupport::TestGame {
 public:
  using Stand = Brindle::Behaviours::Skins::SwitchSkinButtonBehaviour;

  // How the launch runs: headless by default; offscreen renders, and a script drives Run().
  struct Setup {
    engine::app::DisplayMode display = engine::app::DisplayMode::Headless;
    std::optional<std::filesystem::path> script;
  };

  SkinScene();
  explicit SkinScene(Setup setup);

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
  using TestGame::Tap;
  // The first skin of a kind that a stage rewards: its stage and name.
  std::pair<std::int32_t, std::string> FirstRewarded(Brindle::Enums::SkinType type);
  // Lets the rewarded advertisement on screen play out: with the reward, or closed before it.
  void FinishRewardedAd(bool rewarded);

  Brindle::Scene::SkinScreen& screen = built.skinScreen;
};

}  // namespace skins
