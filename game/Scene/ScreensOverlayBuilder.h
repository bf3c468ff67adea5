#pragma once

#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Views/AlwaysVisibleView.h"

namespace Brindle::Scene {

class ScreensOverlayBuilder {
 public:
  // Lays out the always-visible overlay screen and wires its widgets and buttons to its view.
  static Views::AlwaysVisibleView& Build(ScreensWidgets& widgets, const GameManagers& managers);
};

}  // namespace Brindle::Scene
