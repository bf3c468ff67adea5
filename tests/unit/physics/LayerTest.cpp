/*
 * Checks that the world's layer matrix decides whether two bodies touch: a falling box either
 * rests on the floor or drops through it without an event. A parameterised test covers pairs of
 * layers including 0 and 31, and two fixed tests cover untouched pairs, numbers out of range and a
 * layer changed in mid-contact.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// The flag is both written to the matrix and expected of the simulation; {9, 9, false} makes a
// layer ignore itself.
struct LayerCase {
  int floorLayer;
  int boxLayer;
  bool collide;
};

class LayerMatrixTest : public PhysicsFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrixTest, BoxRestsOnTheFloorOnlyWhenTheirLayersCollide) {
  const LayerCase c = GetParam();
  GameObject& floor = MakeFloor();
  floor.SetLayer(c.floorLayer);
  GameObject& box = MakeBox("Box", {0, 2, 0}, {1, 1, 1}, true);
  box.SetLayer(c.boxLayer);
  ContactRecorder& events = box.AddComponent<ContactRecorder>();
  // Written as box, floor and read back as floor, box, so storing one order only would show.
  world.SetLayerCollision(c.boxLayer, c.floorLayer, c.collide);
  EXPECT_EQ(world.GetLayerCollision(c.floorLayer, c.boxLayer), c.collide) << "the matrix is symmetric";
  RunFrames(60);
  if (c.collide) {
    EXPECT_NEAR(box.GetTransform().GetPosition().y, 0.5f, 0.02f);
    EXPECT_EQ(events.Count("collision-enter:Floor"), 1);
  } else {
    EXPECT_LT(box.GetTransform().GetPosition().y, -2);
    EXPECT_TRUE(events.events.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerMatrixTest,
                         ::testing::Values(LayerCase{0, 0, true}, LayerCase{0, 8, false},
                                           LayerCase{8, 9, false}, LayerCase{9, 9, false},
                                           LayerCase{31, 30, false}, LayerCase{31, 31, true},
                                           LayerCase{5, 31, true}));

class LayerTest : public PhysicsFixture {};

TEST_F(LayerTest, OtherLayerPairsStillCollide) {
  world.SetLayerCollision(8, 9, false);
  EXPECT_TRUE(world.GetLayerCollision(8, 8));
  EXPECT_TRUE(world.GetLayerCollision(8, 0));
  EXPECT_FALSE(world.GetLayerCollision(9, 8));
  // Layers run from 0 to 31, so 32 and -1 are the nearest values outside.
  EXPECT_THROW(world.SetLayerCollision(32, 0, false), std::out_of_range);
  EXPECT_THROW(world.GetLayerCollision(-1, 0), std::out_of_range);
}

TEST_F(LayerTest, LayerChangedAtRunTimeDropsTheOldContacts) {
  MakeFloor();
  GameObject& box = MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, true);
  ContactRecorder& events = box.AddComponent<ContactRecorder>();
  // The resting box is not affected yet; the pair matters once it moves to layer 7.
  world.SetLayerCollision(0, 7, false);
  RunFrames(30);
  ASSERT_NEAR(box.GetTransform().GetPosition().y, 0.5f, 0.02f);
  box.SetLayer(7);
  RunFrames(30);
  EXPECT_LT(box.GetTransform().GetPosition().y, -1);
  EXPECT_EQ(events.events, (std::vector<std::string>{"collision-enter:Floor", "collision-exit:Floor"}));
}

}  // namespace
}  // namespace physics_test
