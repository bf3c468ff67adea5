#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "support/TempDir.h"
#include "support/TestGame.h"

namespace flow {

// One headless launch of the real flow over a save directory: the game's managers, the main view
// model and test mini-game managers that win or lose on command. Tables default to the authored ones.
class FlowScene : public testsupport::TestGame {
 public:
  struct Setup {
    std::optional<std::vector<Brindle::Schemas::WeightMasterDataPair>> groups;
    // Kinds of each test manager, in the flow's order; one checkout manager by default.
    std::vector<std::vector<TestMiniGameManager::Kind>> managers{
        {TestMiniGameManager::Kind::Scanning, TestMiniGameManager::Kind::ScanningVIP}};
    // False keeps the desktop analytics outbox of the save directory.
    bool fakeAnalytics = true;
    // Where the run writes its report; the stage reporter keeps its stages only for one.
    std::optional<std::filesystem::path> report = std::nullopt;
  };

  FlowScene(const std::filesystem::path& saveDirectory, Setup setup);

  // The manager playing the current stage.
  TestMiniGameManager& Current();
};

}  // namespace flow
