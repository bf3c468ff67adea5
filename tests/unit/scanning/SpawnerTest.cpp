/*
 * Runs the checkout scene and checks how goods arrive on the belt, queue, get lost and are
 * replaced. Items on the belt are children of the sensor's spawn parent, so the tests read the
 * queue from that transform and compare it with the manager's counters. Some tests leave the scene
 * without input so that goods pile up or the title stays; the lost-item test lets the bot finish
 * the stage. The belt's velocity is checked in both states, standing and running.
 */
#include <gtest/gtest.h>

#include "CheckoutScene.h"
#include "game/Automation/ScanningStrategy.h"
#include "game/Enums/SceneStateType.h"
#include "game/MiniGames/Scanning/ConveyorBelt.h"

namespace scanning {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::MiniGames::Scanning::Item;

constexpr int StageFrames = 60 * 90;

// Children are in order of arrival: child 0 is the oldest and matches the sensor's TopItem, and
// the last child is the newest.
engine::Transform& ItemsOnBelt(CheckoutScene& checkout) {
  return checkout.Sensor().spawnParent->GetTransform();
}

TEST(SpawnerTest, BeltBringsTheRestOfTheStageAndStops) {
  CheckoutScene checkout{1};
  // Nobody scans during these 12 s, so the title item stays in the rotator and the other four of
  // the stage's five remain on the belt.
  checkout.Frames(60 * 12);
  EXPECT_EQ(checkout.manager->SpawnedCount(), 5);
  EXPECT_EQ(ItemsOnBelt(checkout).ChildCount(), 4u) << "items 1 to 4 queue on the belt";
  EXPECT_TRUE(checkout.Sensor().IsSensed()) << "the oldest waits at the head";
  const auto* belt = checkout.Scene().FindComponent<Brindle::MiniGames::Scanning::ConveyorBelt>();
  ASSERT_NE(belt, nullptr);
  EXPECT_EQ(belt->beltRigidbody->GetVelocity(), engine::Vector3(0, 0, 0))
      << "the belt stands while goods wait";
  EXPECT_EQ(checkout.Sensor().TopItem(),
            ItemsOnBelt(checkout).GetChild(0).GetGameObject().GetComponent<Item>());
}

TEST(SpawnerTest, ItemsLostOffTheBeltAreReplacedSoTheStageStillEnds) {
  CheckoutScene checkout{1};
  ASSERT_TRUE(checkout.RunUntil([&] { return ItemsOnBelt(checkout).ChildCount() == 1; }, 60 * 5));
  // Knock the first belt item off the counter; it falls into the despawn area under it.
  engine::GameObject& lost = ItemsOnBelt(checkout).GetChild(0).GetGameObject();
  // The object is destroyed during the run below, so a Ref is needed to see it go; the plain
  // reference must not be used afterwards.
  const engine::Ref<engine::GameObject> lostRef(&lost);
  lost.GetTransform().SetPosition({3.0f, 0.5f, 5.0f});
  ASSERT_TRUE(checkout.RunUntil([&] { return lostRef == nullptr; }, 60 * 3));

  Brindle::Automation::ScanningStrategy bot;
  checkout.onInput = [&](engine::input::Input& input) {
    if (checkout.SceneState() == SceneStateType::InGame) bot.Act(checkout.Scene(), input);
  };
  ASSERT_TRUE(
      checkout.RunUntil([&] { return checkout.SceneState() == SceneStateType::ResultVictory; }, StageFrames))
      << "scanned " << checkout.manager->ScannedCount()->Value();
  EXPECT_EQ(checkout.manager->LostCount(), 1);
  // Five scanned plus one lost: the replacement raises the spawned count, while the stage still
  // ends at five scans.
  EXPECT_EQ(checkout.manager->SpawnedCount(), 6);
  EXPECT_EQ(checkout.manager->ScannedCount()->Value(), 5);
}

TEST(SpawnerTest, GoodsAppearStandingOnTheBeltAndStayOnItsSurface) {
  CheckoutScene checkout{1};
  engine::Transform& items = ItemsOnBelt(checkout);
  for (std::size_t index = 0; index < 3; ++index) {
    // No item is taken here, so the child count only has to pass index for the next item to have
    // arrived.
    ASSERT_TRUE(checkout.RunUntil([&] { return items.ChildCount() > index; }, 60 * 5));
    engine::Transform& item = items.GetChild(items.ChildCount() - 1);
    // The height on arrival is the reference for the next half second, so a drop or a jump of more
    // than 0.03 fails on the frame where it happens.
    const float height = item.GetPosition().y;
    EXPECT_GT(item.Up().y, 0.999f) << "item " << index << " stands upright";
    // Dropped from the air it would fall; pushed into the belt it would jump out. Only settling is left.
    for (int frame = 0; frame < 30; ++frame) {
      checkout.Frames(1);
      ASSERT_NEAR(item.GetPosition().y, height, 0.03f)
          << item.GetGameObject().GetName() << ", frame " << frame;
    }
  }
}

TEST(SpawnerTest, NothingIsTakenWhileTheBeltIsEmpty) {
  CheckoutScene checkout{2};
  checkout.Frames(60 * 4);
  EXPECT_EQ(checkout.SceneState(), SceneStateType::Title);
  EXPECT_EQ(ItemsOnBelt(checkout).ChildCount(), 0u) << "nothing is spawned on the title";
  EXPECT_EQ(checkout.Sensor().TopItem(), nullptr);
  EXPECT_FALSE(checkout.Sensor().IsSensed());
  ASSERT_NE(checkout.Held(), nullptr) << "the title shows the stage's first item in the rotator";
  // The held item must be the prefab chosen for stage 2 at index 0, so the title shows the item
  // that play starts with.
  EXPECT_EQ(checkout.Held()->GetGameObject().GetName(),
            checkout.managers.prefabs->GetRandomPrefab(2, 0).name);
  const auto* belt = checkout.Scene().FindComponent<Brindle::MiniGames::Scanning::ConveyorBelt>();
  // The expected velocity is 2 units a second along the belt's own negative z axis, turned into
  // world space by its rotation.
  const engine::Vector3 alongTheBelt =
      belt->beltRigidbody->GetTransform().GetRotation() * engine::Vector3(0, 0, -2);
  EXPECT_LT(glm::distance(belt->beltRigidbody->GetVelocity(), alongTheBelt), 1e-4f)
      << "an empty belt runs towards the cashier";
}

}  // namespace
}  // namespace scanning
