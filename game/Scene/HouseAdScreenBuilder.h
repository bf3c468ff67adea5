#pragma once

#include "engine/core/Scene.h"
#include "game/Views/HouseAdView.h"
#include "game/Views/ReviewPromptView.h"

namespace Brindle::Scene {

// The desktop platform's own screens, each on a canvas drawn above every game screen.
struct PlatformScreens {
  Views::HouseAdView* houseAds = nullptr;
  Views::ReviewPromptView* reviewPrompt = nullptr;
};

class HouseAdScreenBuilder {
 public:
  // Canvas sort orders: the advertisement covers everything, the review prompt every game screen.
  static constexpr int HouseAdSortOrder = 1000;
  static constexpr int ReviewPromptSortOrder = 900;

  // Builds the house-ad card and banner ("HouseAdCanvas") and the review prompt
  // ("ReviewPromptCanvas"), wired as the scene author would.
  static PlatformScreens Build(engine::Scene& scene);
};

}  // namespace Brindle::Scene
