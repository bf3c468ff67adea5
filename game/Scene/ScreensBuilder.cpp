/*
 * Builds the five screens one after another with a single widget factory and gathers pointers to
 * their views. The returned struct owns nothing: the views are components of objects in the scene,
 * so the pointers are good only while those objects live.
 */
#include "game/Scene/ScreensBuilder.h"

#include "game/Scene/ScreensDailyRewardBuilder.h"
#include "game/Scene/ScreensHomeBuilder.h"
#include "game/Scene/ScreensOverlayBuilder.h"
#include "game/Scene/ScreensResultBuilder.h"
#include "game/Scene/ScreensRewardBuilder.h"
#include "game/Scene/ScreensWidgets.h"

namespace Brindle::Scene {

GameScreens ScreensBuilder::Build(engine::Scene& scene, const ScreenManagers& managers,
                                  Behaviours::SwitchScannerSkinBehaviour& rewardScannerSkin,
                                  Behaviours::SwitchCartSkinBehaviour& rewardCartSkin) {
  // Local to this call, so no view or handler may keep a reference to it after Build returns.
  ScreensWidgets widgets(scene);
  GameScreens screens;
  screens.home = &ScreensHomeBuilder::Build(widgets, managers);
  screens.result = &ScreensResultBuilder::Build(widgets, managers);
  screens.reward = &ScreensRewardBuilder::Build(widgets, managers, rewardScannerSkin, rewardCartSkin);
  screens.dailyReward = &ScreensDailyRewardBuilder::Build(widgets, managers);
  screens.overlay = &ScreensOverlayBuilder::Build(widgets, managers.mainViewModel);
  return screens;
}

}  // namespace Brindle::Scene
