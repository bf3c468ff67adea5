#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "unit/upgrade/UpgradeScene.h"

namespace upgrade {
namespace {

// Shoppers cross the store behind the till and leave it at the far side: the aisles never fill up.
// Long enough for the widest turns and side steps a shopper can start with.
TEST(StoreShoppersTest, ShoppersWalkAcrossTheStoreAndLeaveAtTheOtherSide) {
  UpgradeScene::Setup setup;
  setup.withStore = true;
  UpgradeScene f(setup);
  struct Aisle {
    // heading: +1 when the shoppers walk towards +x.
    Aisle(const char* name, float heading) : name(name), heading(heading) {}
    const char* name;
    float heading;
    engine::GameObject* spawner = nullptr;
    std::set<const engine::Transform*> seen;
    std::size_t most = 0;
    float furthest = -100;
  };
  Aisle aisles[] = {{"Near Aisle Shoppers", 1}, {"Far Aisle Shoppers", -1}};
  for (Aisle& aisle : aisles) {
    aisle.spawner = f.application->GetScene().Find(aisle.name);
    ASSERT_NE(aisle.spawner, nullptr) << aisle.name;
  }
  for (int frame = 0; frame < 60 * 600; ++frame) {
    f.Frames(1);
    for (Aisle& aisle : aisles) {
      engine::Transform& spawner = aisle.spawner->GetTransform();
      aisle.most = std::max(aisle.most, spawner.ChildCount());
      for (std::size_t index = 0; index < spawner.ChildCount(); ++index) {
        const engine::Transform& shopper = spawner.GetChild(index);
        aisle.seen.insert(&shopper);
        aisle.furthest = std::max(aisle.furthest, aisle.heading * shopper.GetPosition().x);
      }
    }
  }
  for (const Aisle& aisle : aisles) {
    EXPECT_GE(aisle.seen.size(), 60u) << aisle.name << ": a shopper every few seconds";
    EXPECT_LE(aisle.most, 7u) << aisle.name << ": shoppers at the end of the aisle are taken away";
    EXPECT_GT(aisle.furthest, 6.0f) << aisle.name << ": they walk across to the far side";
    EXPECT_LT(aisle.furthest, 9.0f) << aisle.name << ": and no further";
  }
}

}  // namespace
}  // namespace upgrade
