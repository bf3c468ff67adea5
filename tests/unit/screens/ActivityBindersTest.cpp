/*
 * Checks two binders that switch a GameObject on or off with the application's scene state: one
 * for the falling dollars, one for the skin set. Both are wired up inside a deferred build block,
 * then the test moves from play to a finished round, to the title and to the skin screen, looking
 * at the objects' active flags along the way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "game/DataBinding/ChangeScannerSkinActivityBinder.h"
#include "game/DataBinding/DollarParticleActivityBinder.h"
#include "support/TempDir.h"
#include "unit/gamedata/TestTables.h"
#include "unit/screens/ScreensScene.h"

namespace screens {
namespace {

using Brindle::Enums::SceneStateType;

TEST(ActivityBindersTest, DollarsRainOnAVictoryAndTheSkinSetStandsOnlyForTheSkinScreen) {
  testsupport::TempDir save;
  ScreensScene scene(save.Path(),
                     gamedata::OnlyGroup(gamedata::MakeGroup(
                         "MasterDataM", {gamedata::StageRow{1}, gamedata::StageRow{1}, gamedata::StageRow{1}},
                         {0, 1000000}, {0, 1000000}, {0, 1000000})));
  engine::GameObject* particles = nullptr;
  engine::GameObject* skinSet = nullptr;
  scene.GetScene().BuildDeferred([&] {
    engine::Scene& world = scene.GetScene();
    particles = &world.CreateGameObject("Dollar Particles");
    skinSet = &world.CreateGameObject("Change Scanner Skin");
    auto& binders = world.CreateGameObject("Binders");
    auto& dollars = binders.AddComponent<Brindle::DataBinding::DollarParticleActivityBinder>();
    dollars.dataContext = scene.managers.application;
    dollars.particles = particles;
    auto& skins = binders.AddComponent<Brindle::DataBinding::ChangeScannerSkinActivityBinder>();
    skins.dataContext = scene.managers.application;
    skins.changeScannerSkin = skinSet;
  });
  // Nothing was stored in the save beforehand, so the scene comes up in play and not at the title.
  // The later steps start from there.
  scene.Frames(1);
  ASSERT_EQ(scene.SceneState(), SceneStateType::InGame);
  EXPECT_FALSE(particles->IsActiveSelf());
  EXPECT_FALSE(skinSet->IsActiveSelf());
  scene.MiniGame().Finish(2);
  // No frame is run between a change of state and the checks after it, here and below, so the
  // binders must react to the change itself and not wait for an update.
  EXPECT_TRUE(particles->IsActiveSelf());
  scene.managers.mainViewModel->TopCommand()->Execute();
  ASSERT_EQ(scene.SceneState(), SceneStateType::Title);
  EXPECT_FALSE(particles->IsActiveSelf());
  scene.managers.mainViewModel->GoToChangeScannerSkinCommand()->Execute();
  ASSERT_EQ(scene.SceneState(), SceneStateType::ChangeSkin);
  EXPECT_TRUE(skinSet->IsActiveSelf());
  EXPECT_FALSE(particles->IsActiveSelf());
}

}  // namespace
}  // namespace screens
