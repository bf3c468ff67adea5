#include <gtest/gtest.h>

#include <set>

#include "unit/upgrade/UpgradeScene.h"

namespace upgrade {
namespace {

// Shoppers cross the store behind the till and leave it at the far side: the aisle never fills up.
TEST(StoreShoppersTest, ShoppersWalkAcrossTheStoreAndLeaveAtTheOtherSide) {
  UpgradeScene::Setup setup;
  setup.withStore = true;
  UpgradeScene f(setup);
  engine::GameObject* aisle = f.application->GetScene().Find("Near Aisle Shoppers");
  ASSERT_NE(aisle, nullptr);
  std::set<const engine::Transform*> seen;
  std::size_t most = 0;
  float furthest = -100;
  for (int frame = 0; frame < 60 * 90; ++frame) {
    f.Frames(1);
    engine::Transform& spawner = aisle->GetTransform();
    most = std::max(most, spawner.ChildCount());
    for (std::size_t index = 0; index < spawner.ChildCount(); ++index) {
      const engine::Transform& shopper = spawner.GetChild(index);
      seen.insert(&shopper);
      furthest = std::max(furthest, shopper.GetPosition().x);
    }
  }
  EXPECT_GE(seen.size(), 10u) << "a shopper every few seconds";
  EXPECT_LE(most, 7u) << "shoppers at the end of the aisle are taken away";
  EXPECT_GT(furthest, 6.0f) << "they walk across to the far side";
  EXPECT_LT(furthest, 9.0f) << "and no further";
}

}  // namespace
}  // namespace upgrade
