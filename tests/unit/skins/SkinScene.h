#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/Behaviours/Skins/SwitchSkinButtonBehaviour.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

namespace skins {

// A directory for the save, before the game that uses it.
struct SkinSaveDirectory {
  testsupport::TempDir directory;
};

// One headless launch with the game's managers, the skin room and its screen, a test checkout and
// an advertising manager over a fake service whose rewarded unit is loaded.
class SkinScene : private SkinSaveDirectory, public testsupport::TestGame {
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
  // Presses and releases the pointer at a screen point.
  void TapAt(engine::Vector2 point);
  // The first skin of a kind that a stage rewards: its stage and name.
  std::pair<std::int32_t, std::string> FirstRewarded(Brindle::Enums::SkinType type);
  // Lets the rewarded advertisement on screen play out: with the reward, or closed before it.
  void FinishRewardedAd(bool rewarded);

  using SkinSaveDirectory::directory;
  Brindle::Scene::SkinScreen& screen = built.skinScreen;

 private:
  std::function<void(engine::input::Input&)> _nextInput;
};

}  // namespace skins
