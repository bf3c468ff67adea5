/*
 * Checks which animation controllers the spawner gives its shopper templates, which templates it
 * sends out, and that it stops while the interior screen is open. The fixture builds a spawner
 * with four templates and runs one frame; the tests then copy templates directly or let frames
 * pass and look at the spawner's children, which are the shoppers now walking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/Behaviours/Customers/CustomerSpawnerBehaviour.h"
#include "game/Behaviours/Customers/ShopperAnimator.h"
#include "support/TempDir.h"
#include "unit/gamedata/TestTables.h"
#include "unit/screens/ScreensScene.h"

namespace screens {
namespace {

using Brindle::Behaviours::CustomerSpawnerBehaviour;
using Brindle::Behaviours::ShopperAnimationController;
using Brindle::Behaviours::ShopperAnimator;
using Brindle::Enums::SceneStateType;

class CustomerSpawnerTest : public ::testing::Test {
 protected:
  CustomerSpawnerTest() {
    StoreBefore(save.Path(), "MasterDataM", {{"StageCount", 2}});
    scene = std::make_unique<ScreensScene>(
        save.Path(),
        gamedata::OnlyGroup(gamedata::MakeGroup("MasterDataM", {gamedata::StageRow{1}, gamedata::StageRow{1}},
                                                {0, 10}, {0, 10}, {0, 10})));
    scene->GetScene().BuildDeferred([&] {
      engine::GameObject& object = scene->GetScene().CreateGameObject("Customer Spawner");
      object.GetTransform().SetPosition({5, 0, 2});
      object.GetTransform().SetLocalScale({2, 2, 2});
      spawner = &object.AddComponent<CustomerSpawnerBehaviour>();
      spawner->applicationManager = scene->managers.application;
      spawner->fAnim = female;
      spawner->mAnim = male;
      spawner->deviation = 30;
      spawner->intervalMin = 0.2f;
      spawner->intervalMax = 0.4f;
      for (int index = 0; index < 4; ++index) {
        // Each template gets a controller of its own, so comparing pointers later tells whether
        // the spawner has replaced it. The lambda holds its own shared pointer and does not depend
        // on the vector, which may move its elements as it grows.
        own.push_back(std::make_shared<ShopperAnimationController>());
        spawner->characters.push_back(
            {"Shopper " + std::to_string(index), [controller = own.back()](engine::GameObject& root) {
               root.AddComponent<ShopperAnimator>().controller = controller;
             }});
      }
    });
    // By the end of this frame the spawner has reworked its templates: the first test finds the
    // shared controller on some of them.
    scene->Frames(1);
  }
  // The shoppers walking now.
  std::vector<engine::GameObject*> Shoppers() {
    std::vector<engine::GameObject*> shoppers;
    for (engine::Transform* child : spawner->GetTransform().Children())
      shoppers.push_back(&child->GetGameObject());
    return shoppers;
  }

  std::shared_ptr<const ShopperAnimationController> female = std::make_shared<ShopperAnimationController>();
  std::shared_ptr<const ShopperAnimationController> male = std::make_shared<ShopperAnimationController>();
  std::vector<std::shared_ptr<const ShopperAnimationController>> own;
  testsupport::TempDir save;
  std::unique_ptr<ScreensScene> scene;
  // Owned by the scene, so it is valid just as long as the scene lives.
  CustomerSpawnerBehaviour* spawner = nullptr;
};

TEST_F(CustomerSpawnerTest, TheFirstHalfWalksOneWayTheMiddleKeepsItsOwnAndTheLastNeverComes) {
  // With four templates the first half is indices 0 and 1, which now carry the shared `female`
  // controller. Indices 2 and 3 keep the ones they were built with, although index 3 is never sent
  // out, as the names below show.
  const std::vector<std::shared_ptr<const ShopperAnimationController>> expected{female, female, own[2],
                                                                                own[3]};
  for (std::size_t index = 0; index < expected.size(); ++index) {
    engine::GameObject& copy = scene->GetScene().Instantiate(spawner->characters[index]);
    EXPECT_EQ(copy.GetComponent<ShopperAnimator>()->controller, expected[index]) << index;
    scene->GetScene().Destroy(copy);
  }
  // A long run, so that the three templates that can come all have time to turn up; the waits are
  // set between 0.2 and 0.4.
  scene->Frames(600);
  const auto shoppers = Shoppers();
  ASSERT_GE(shoppers.size(), 10u);
  std::set<std::string> names;
  for (engine::GameObject* shopper : shoppers) {
    names.insert(shopper->GetName());
    // The spawner's scale times the template's, kept in the world when parented.
    const engine::Vector3 scale = shopper->GetTransform().GetLossyScale();
    // The spawner is scaled by 2 and the template by 1, so 2 is expected. A local scale of 2 under
    // this parent would give 2 * 2 = 4.
    EXPECT_NEAR(scale.x, 2, 1e-4f);
    EXPECT_NEAR(scale.y, 2, 1e-4f);
  }
  EXPECT_FALSE(names.contains("Shopper 3"));
  // Three names without "Shopper 3" means that exactly shoppers 0, 1 and 2 have come.
  EXPECT_EQ(names.size(), 3u);
}

TEST_F(CustomerSpawnerTest, NobodyComesWhileTheInteriorScreenIsOpen) {
  scene->Frames(60);
  ASSERT_TRUE(spawner->GetGameObject().IsActiveSelf());
  scene->managers.mainViewModel->GoToUpdateInteriorCommand()->Execute();
  ASSERT_EQ(scene->SceneState(), SceneStateType::UpdateInterior);
  EXPECT_FALSE(spawner->GetGameObject().IsActiveSelf());
  // Counted after the spawner was switched off. The equality below demands that nobody joins and
  // also that those already walking are not removed meanwhile.
  const std::size_t shoppers = Shoppers().size();
  scene->Frames(120);
  EXPECT_EQ(Shoppers().size(), shoppers);
}

}  // namespace
}  // namespace screens
