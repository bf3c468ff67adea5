#pragma once

#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The shared managers a screen's view reads: the view model it shows and the sound of its buttons.
struct ScreenManagers {
  ViewModels::MainViewModel& mainViewModel;
  Managers::AudioManager& audio;
};

}  // namespace Brindle::Scene
