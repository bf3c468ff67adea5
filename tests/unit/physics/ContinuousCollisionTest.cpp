#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// A small box meets a plate 0.05 thick at 60 m/s or more, over a metre per step.
struct FastCase {
  std::string name;
  Vector3 start;
  Vector3 velocity;
  Vector3 plateSize;
  Vector3 gravity;
  // The axis the body crosses the plate along, pointing the way it travels.
  Vector3 travel;
};

const FastCase FastCases[] = {
    // Goods dropped from 20 m under ten times gravity.
    {"Falling", {0, 20, 0}, {0, 0, 0}, {10, 0.05f, 10}, {0, -98.1f, 0}, {0, -1, 0}},
    // A stone thrown flat at a wall, no gravity to help.
    {"Thrown", {-6, 0, 0}, {80, 0, 0}, {0.05f, 10, 10}, {0, 0, 0}, {1, 0, 0}},
};

class ContinuousCollisionTest : public PhysicsFixture, public ::testing::WithParamInterface<FastCase> {
 protected:
  // The plate at the origin and the small box, launched; returns the box.
  GameObject& Launch(CollisionDetectionMode mode, bool triggerPlate) {
    const FastCase& c = GetParam();
    world.SetGravity(c.gravity);
    plate = &MakeBox("Plate", {0, 0, 0}, c.plateSize, false, triggerPlate);
    plateEvents = &plate->AddComponent<ContactRecorder>();
    GameObject& box = MakeBox("Box", c.start, {0.2f, 0.2f, 0.2f}, true);
    boxEvents = &box.AddComponent<ContactRecorder>();
    Rigidbody& body = *box.GetComponent<Rigidbody>();
    body.SetCollisionDetectionMode(mode);
    body.SetVelocity(c.velocity);
    return box;
  }

  // How far past the plate's middle the box is, along its travel.
  float Beyond(const GameObject& box) const {
    return glm::dot(box.GetTransform().GetPosition(), GetParam().travel);
  }

  GameObject* plate = nullptr;
  ContactRecorder* plateEvents = nullptr;
  ContactRecorder* boxEvents = nullptr;
};

TEST_P(ContinuousCollisionTest, DiscreteBodyTunnelsThroughAThinPlate) {
  GameObject& box = Launch(CollisionDetectionMode::Discrete, false);
  RunFrames(60);
  EXPECT_GT(Beyond(box), 1) << "the scene must be one that tunnels, or the next tests prove nothing";
  EXPECT_TRUE(boxEvents->events.empty());
}

TEST_P(ContinuousCollisionTest, ContinuousBodyStopsAtTheThinPlate) {
  GameObject& box = Launch(CollisionDetectionMode::Continuous, false);
  float furthest = Beyond(box);
  for (int frame = 0; frame < 60; ++frame) {
    scene.Frame(Step);
    furthest = std::max(furthest, Beyond(box));
  }
  // It got no further than the near face: its centre half its size (0.1) before the plate's (0.025).
  EXPECT_NEAR(furthest, -0.125f, 0.05f);
  EXPECT_LT(Beyond(box), -0.1f);
  EXPECT_EQ(boxEvents->Count("collision-enter:Plate"), 1);
  EXPECT_EQ(plateEvents->Count("collision-enter:Box"), 1);
}

TEST_P(ContinuousCollisionTest, DiscreteBodySkipsAThinTriggerUnseen) {
  GameObject& box = Launch(CollisionDetectionMode::Discrete, true);
  RunFrames(60);
  EXPECT_GT(Beyond(box), 1);
  EXPECT_TRUE(plateEvents->events.empty());
}

TEST_P(ContinuousCollisionTest, ContinuousBodyReportsTheThinTriggerItCrossed) {
  GameObject& box = Launch(CollisionDetectionMode::Continuous, true);
  RunFrames(60);
  EXPECT_GT(Beyond(box), 1) << "a trigger stops nothing";
  EXPECT_EQ(plateEvents->Folded(), (std::vector<std::string>{"trigger-enter:Box", "trigger-exit:Box"}));
  EXPECT_EQ(boxEvents->Folded(), (std::vector<std::string>{"trigger-enter:Plate", "trigger-exit:Plate"}));
}

INSTANTIATE_TEST_SUITE_P(Fast, ContinuousCollisionTest, ::testing::ValuesIn(FastCases),
                         [](const ::testing::TestParamInfo<FastCase>& info) { return info.param.name; });

class ContinuousBounceTest : public PhysicsFixture {};

TEST_F(ContinuousBounceTest, StopAtAWallKeepsTheBouncinessAndTheLayers) {
  world.SetGravity({0, 0, 0});
  PhysicsMaterial rubber;
  rubber.Bounciness = 0.5f;
  GameObject& wall = MakeBox("Wall", {0, 0, 0}, {0.05f, 10, 10}, false);
  wall.GetComponent<BoxCollider>()->SetMaterial(rubber);
  GameObject& ghostWall = MakeBox("Ghost", {-3, 0, 0}, {0.05f, 10, 10}, false);
  ghostWall.SetLayer(5);
  GameObject& stone = MakeBox("Stone", {-6, 0, 0}, {0.2f, 0.2f, 0.2f}, true);
  stone.GetComponent<BoxCollider>()->SetMaterial(rubber);
  stone.SetLayer(4);
  world.SetLayerCollision(4, 5, false);
  Rigidbody& body = *stone.GetComponent<Rigidbody>();
  body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  body.SetVelocity({80, 0, 0});
  float furthest = -6;
  for (int frame = 0; frame < 10; ++frame) {
    scene.Frame(Step);
    furthest = std::max(furthest, stone.GetTransform().GetPosition().x);
  }
  // It passed the wall on a layer it ignores, stopped at the real one and came back at half the speed.
  EXPECT_NEAR(furthest, -0.125f, 0.05f);
  EXPECT_NEAR(body.GetVelocity().x, -40, 4);
}

TEST_F(ContinuousBounceTest, CompoundBodyStopsAtTheWallAndItsOwnTriggerCrossesNothing) {
  world.SetGravity({0, 0, 0});
  MakeBox("Wall", {0, 0, 0}, {0.05f, 10, 10}, false);
  GameObject& stone = MakeObject("Stone", {-6, 0, 0});
  auto child = [&](const std::string& name, float x, float size, bool trigger) {
    BoxCollider& box = MakeObject(name, {-6 + x, 0, 0}, &stone).AddComponent<BoxCollider>();
    box.SetSize({size, size, size});
    box.SetTrigger(trigger);
  };
  child("Front", 0.2f, 0.2f, false);
  child("Back", -0.2f, 0.2f, false);
  child("Sensor", 0, 0.6f, true);
  auto& events = stone.AddComponent<ContactRecorder>();
  Rigidbody& body = stone.AddComponent<Rigidbody>();
  body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  body.SetVelocity({80, 0, 0});
  float furthest = -6;
  for (int frame = 0; frame < 10; ++frame) {
    scene.Frame(Step);
    furthest = std::max(furthest, stone.GetTransform().GetPosition().x);
  }
  // The pair spans x -0.3 .. 0.3 around the body's origin: the front block stops at the wall's face.
  EXPECT_NEAR(furthest, -0.325f, 0.05f);
  EXPECT_EQ(events.Count("collision-enter:Wall"), 1);
  EXPECT_EQ(events.Count("trigger-enter:Stone"), 0);
}

TEST_F(ContinuousBounceTest, SlowAndRestingBodiesBehaveAsDiscreteOnes) {
  MakeFloor();
  GameObject& discrete = MakeBox("Discrete", {-2, 3, 0}, {1, 1, 1}, true);
  GameObject& continuous = MakeBox("Continuous", {2, 3, 0}, {1, 1, 1}, true);
  continuous.GetComponent<Rigidbody>()->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  for (int frame = 0; frame < 120; ++frame) {
    scene.Frame(Step);
    ASSERT_NEAR(discrete.GetTransform().GetPosition().y, continuous.GetTransform().GetPosition().y, 1e-5f)
        << "frame " << frame;
  }
  EXPECT_NEAR(continuous.GetTransform().GetPosition().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace physics_test
