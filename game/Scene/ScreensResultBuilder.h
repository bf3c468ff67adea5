#pragma once

#include "game/Scene/ScreenManagers.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Views/ResultView.h"

namespace Brindle::Scene {

class ScreensResultBuilder {
 public:
  // Lays out the result screen and wires its widgets and buttons to its view.
  static Views::ResultView& Build(ScreensWidgets& widgets, const ScreenManagers& managers);
};

}  // namespace Brindle::Scene
