#pragma once

#include "game/Scene/ScreenManagers.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Views/HomeView.h"

namespace Brindle::Scene {

class ScreensHomeBuilder {
 public:
  // Lays out the title screen and wires its widgets and buttons to its view.
  static Views::HomeView& Build(ScreensWidgets& widgets, const ScreenManagers& managers);
};

}  // namespace Brindle::Scene
