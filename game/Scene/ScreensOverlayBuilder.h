#pragma once

#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SharedManagerTypes.h"
#include "game/Views/AlwaysVisibleView.h"

namespace Brindle::Scene {

class ScreensOverlayBuilder {
 public:
  // Lays out the always-visible overlay screen and wires its widgets and buttons to its view.
  static Views::AlwaysVisibleView& Build(ScreensWidgets& widgets, ViewModels::MainViewModel& mainViewModel);
};

}  // namespace Brindle::Scene
