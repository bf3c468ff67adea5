#pragma once

#include "game/Scene/ScreenManagers.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Views/DailyRewardView.h"

namespace Brindle::Scene {

class ScreensDailyRewardBuilder {
 public:
  // Lays out the daily reward screen and wires its widgets and buttons to its view.
  static Views::DailyRewardView& Build(ScreensWidgets& widgets, const ScreenManagers& managers);
};

}  // namespace Brindle::Scene
