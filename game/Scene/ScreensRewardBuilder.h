#pragma once

#include "game/Scene/ScreenManagers.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SharedManagerTypes.h"
#include "game/Views/RewardView.h"

namespace Brindle::Scene {

class ScreensRewardBuilder {
 public:
  // Lays out the reward box screen and wires its widgets and buttons to its view, which shows the won
  // skin on the skin displays; the scanner's stand spins.
  static Views::RewardView& Build(ScreensWidgets& widgets, const ScreenManagers& managers,
                                  Behaviours::SwitchScannerSkinBehaviour& scannerSkin,
                                  Behaviours::SwitchCartSkinBehaviour& cartSkin);
};

}  // namespace Brindle::Scene
