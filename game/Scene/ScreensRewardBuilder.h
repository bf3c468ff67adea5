#pragma once

#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Views/RewardView.h"

namespace Brindle::Scene {

class ScreensRewardBuilder {
 public:
  // Lays out the reward box screen and wires its widgets and buttons to its view.
  static Views::RewardView& Build(ScreensWidgets& widgets, const GameManagers& managers);
};

}  // namespace Brindle::Scene
