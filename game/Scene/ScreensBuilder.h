#pragma once

#include "engine/core/Scene.h"
#include "game/Scene/ScreenManagers.h"
#include "game/Scene/SharedManagerTypes.h"
#include "game/Views/AlwaysVisibleView.h"
#include "game/Views/DailyRewardView.h"
#include "game/Views/HomeView.h"
#include "game/Views/ResultView.h"
#include "game/Views/RewardView.h"

namespace Brindle::Scene {

// The screens built into the scene, for the code that drives them.
struct GameScreens {
  Views::HomeView* home = nullptr;
  Views::ResultView* result = nullptr;
  Views::RewardView* reward = nullptr;
  Views::DailyRewardView* dailyReward = nullptr;
  Views::AlwaysVisibleView* overlay = nullptr;
};

class ScreensBuilder {
 public:
  // Builds the title, result, reward and daily reward screens and the overlay over the main view
  // model, each on its own canvas, with every button wired to its view. Call inside
  // Scene::BuildDeferred, after the managers, so the views start with every reference set.
  static GameScreens Build(engine::Scene& scene, const ScreenManagers& managers,
                           Behaviours::SwitchScannerSkinBehaviour& rewardScannerSkin,
                           Behaviours::SwitchCartSkinBehaviour& rewardCartSkin);
};

}  // namespace Brindle::Scene
