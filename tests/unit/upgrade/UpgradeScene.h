#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/Views/UpdateInteriorView.h"
#include "support/TestGame.h"

namespace upgrade {

// One launch with the game's managers, the upgrade screen, a test checkout and an advertising
// manager over a fake service whose rewarded unit is loaded. The player has left stage 1 behind.
class UpgradeScene : public testsupport::TestGame {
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

  // Opens the upgrade screen the way the title's shop button does.
  void Open();
  // Clicks the named UI button when a player could press it now; false when none could.
  bool Press(const std::string& buttonName);
  // Lets the rewarded advertisement on screen play out: with the reward, or closed before it.
  void FinishRewardedAd(bool rewarded);

  Brindle::Views::UpdateInteriorView*& view = built.upgradeView;
};

}  // namespace upgrade
