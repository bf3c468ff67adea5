/*
 * Derives the scanner and cart reward names from the current stage and sends each to its own
 * display. The two streams are independent, but both subscriptions are registered for disposal
 * together.
 */
#include "game/DataBinding/SkinBinder.h"

namespace Brindle::DataBinding {

namespace {
using StageRecord = Managers::MasterDataManager::StageRecord;
}

void SkinBinder::Start() {
  auto scannerName = LazyRORPFrom<std::string>("RewardingScannerSkinName", [this] {
    // A stage without a scanner reward yields an empty name, so the display is still updated and
    // does not keep the previous stage's skin.
    return masterDataManager->CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->RewardingScannerSkinName().value_or(std::string()); });
  });
  auto cartName = LazyRORPFrom<std::string>("RewardingCartSkinName", [this] {
    return masterDataManager->CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->RewardingCartSkinName().value_or(std::string()); });
  });
  AddDisposables(scannerName->Subscribe([this](const std::string& name) {
    // Ownership is checked only when a name arrives; acquiring the skin afterwards does not by
    // itself clear the display.
    const bool owned = skinPossessionManager->IsAcquiredScannerSkin(name);
    switchScannerSkinBehaviour->ScannerName()->SetValue(owned ? std::string() : name);
  }),
                 cartName->Subscribe([this](const std::string& name) {
                   const bool owned = skinPossessionManager->IsAcquiredCartSkin(name);
                   switchCartSkinBehaviour->CartName()->SetValue(owned ? std::string() : name);
                 }));
}

}  // namespace Brindle::DataBinding
