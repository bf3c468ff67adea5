#pragma once

#include "game/Scene/ScreenManagers.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Views/RewardView.h"

namespace Brindle::Behaviours {
class SwitchScannerSkinBehaviour;
}

namespace Brindle::Scene {

class ScreensRewardBuilder {
 public:
  // Lays out the reward box screen and wires its widgets and buttons to its view; the skin on show,
  // when given, spins on its stand.
  static Views::RewardView& Build(ScreensWidgets& widgets, const ScreenManagers& managers,
                                  Behaviours::SwitchScannerSkinBehaviour* rewardScannerSkin);
};

}  // namespace Brindle::Scene
