/*
 * Checks how rigid bodies respond to forces, gravity, drag, constraints, sleeping, teleports and
 * switches between kinematic and dynamic. Tests that need exact velocities use a weightless ball
 * far from other colliders, while the resting tests drop unit boxes on the floor and expect a
 * centre height of 0.5. Settings are made first, frames are run, then the body and its transform
 * are read. Some checks read the result before any frame, since those changes have to show at
 * once.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class RigidbodyTest : public PhysicsFixture {
 protected:
  // A weightless sphere of radius 0.5 and the given mass, far from anything.
  Rigidbody& MakeFloatingBall(float mass) {
    GameObject& ball = MakeObject("Ball", {0, 10, 0});
    ball.AddComponent<SphereCollider>();
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetUseGravity(false);
    // Angular damping would shrink the spin within the very step being measured, so it is turned
    // off.
    body.SetAngularDrag(0);
    return body;
  }
};

struct ForceCase {
  ForceMode mode;
  float expectedVelocityChange;  // for 10 units on mass 2 over one 0.02 s step
  float expectedSpinChange;      // for 10 units on a ball of inertia 0.4 * 2 * 0.5^2 = 0.2
};

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface instead of TestWithParam, which would bring in a second Test base.
class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneStepChangesVelocityAsTheModeSays) {
  const ForceCase c = GetParam();
  Rigidbody& body = MakeFloatingBall(2);
  body.AddForce({10, 0, 0}, c.mode);
  body.AddTorque({0, 10, 0}, c.mode);
  scene.Frame(Step);
  // The tolerance grows with the expected value: for a change of 50 it is 1e-4 * 51, about 0.005,
  // as float error grows with the size of the number.
  ExpectNear(body.GetVelocity(), {c.expectedVelocityChange, 0, 0}, 1e-4f * (1 + c.expectedVelocityChange));
  ExpectNear(body.GetAngularVelocity(), {0, c.expectedSpinChange, 0}, 1e-4f * (1 + c.expectedSpinChange));
  // Forces last one step; velocity changes stay.
  scene.Frame(Step);
  EXPECT_NEAR(body.GetVelocity().x, c.expectedVelocityChange, 1e-4f * (1 + c.expectedVelocityChange));
}

// With mass 2, inertia 0.2 and a step of 0.02, Force gives 10 / 2 * 0.02 = 0.1 and a spin of 10 /
// 0.2 * 0.02 = 1. Acceleration ignores mass: 10 * 0.02 = 0.2 for both. Impulse ignores time: 10 /
// 2 = 5 and 10 / 0.2 = 50. VelocityChange ignores both and gives 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.1f, 1.0f},
                                           ForceCase{ForceMode::Acceleration, 0.2f, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5.0f, 50.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f, 10.0f}));

TEST_F(RigidbodyTest, GravityPullsOnlyBodiesThatUseIt) {
  GameObject& falling = MakeBox("Falling", {0, 10, 0}, {1, 1, 1}, true);
  GameObject& floating = MakeBox("Floating", {5, 10, 0}, {1, 1, 1}, true);
  floating.GetComponent<Rigidbody>()->SetUseGravity(false);
  // Fifty steps of 0.02 s make one second. Updating velocity before position would give a fall of
  // 9.81 * 0.0004 * 1275 = 5.0 instead of 4.905, which the tolerance of 0.15 covers.
  RunFrames(50);
  // One second of free fall: about g/2, give or take the integration scheme.
  EXPECT_NEAR(falling.GetTransform().GetPosition().y, 10 - 9.81f / 2, 0.15f);
  EXPECT_FLOAT_EQ(floating.GetTransform().GetPosition().y, 10);
  floating.GetComponent<Rigidbody>()->SetUseGravity(true);
  // One second at 2 units/s² from rest gives a z velocity of -2. A y velocity near 0 shows that
  // the former downward gravity no longer acts.
  world.SetGravity({0, 0, -2});
  RunFrames(50);
  EXPECT_NEAR(floating.GetComponent<Rigidbody>()->GetVelocity().z, -2, 0.01f);
  EXPECT_NEAR(floating.GetComponent<Rigidbody>()->GetVelocity().y, 0, 1e-4f);
}

TEST_F(RigidbodyTest, FrozenPositionAxisStaysPutWhenPushed) {
  MakeFloor();
  GameObject& box = MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, true);
  Rigidbody& body = *box.GetComponent<Rigidbody>();
  body.SetConstraints(RigidbodyConstraints::FreezePositionX);
  body.SetVelocity({3, 0, 2});
  // Read before any frame: SetVelocity itself has to drop the frozen component.
  EXPECT_EQ(body.GetVelocity().x, 0);
  body.AddForce({50, 0, 0}, ForceMode::VelocityChange);
  // A kinematic pusher drives into it along X.
  GameObject& pusher = MakeBox("Pusher", {-2, 0.5f, 0}, {1, 1, 1}, true);
  pusher.GetComponent<Rigidbody>()->SetKinematic(true);
  // The pusher covers 40 * 0.05 = 2 units, from x = -2 to 0. It reaches the box's near face after
  // about 20 frames and presses on it for the rest.
  for (int frame = 0; frame < 40; ++frame) {
    pusher.GetTransform().Translate({0.05f, 0, 0});
    scene.Frame(Step);
  }
  // Compared exactly, because a frozen axis may not drift even by a rounding error.
  EXPECT_EQ(box.GetTransform().GetPosition().x, 0);
  EXPECT_EQ(body.GetVelocity().x, 0);
  EXPECT_GT(box.GetTransform().GetPosition().z, 0.3f) << "free axes still move";
}

TEST_F(RigidbodyTest, ConstraintsSetLaterClearTheFrozenVelocity) {
  Rigidbody& body = MakeFloatingBall(1);
  body.SetVelocity({1, 2, 3});
  body.SetAngularVelocity({1, 2, 3});
  // Freezing y and the z rotation must zero just those components at once, without a step, and
  // leave the others as they were.
  body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationZ);
  ExpectNear(body.GetVelocity(), {1, 0, 3}, 1e-6f);
  ExpectNear(body.GetAngularVelocity(), {1, 2, 0}, 1e-6f);
}

TEST_F(RigidbodyTest, FrozenRotationDoesNotTurn) {
  Rigidbody& body = MakeFloatingBall(1);
  body.SetConstraints(RigidbodyConstraints::FreezeRotation);
  // The spin is attempted through an impulse, a velocity change and a direct set, since each could
  // get round the constraint separately.
  body.AddTorque({5, 5, 5}, ForceMode::Impulse);
  body.AddTorque({5, 5, 5}, ForceMode::VelocityChange);
  body.SetAngularVelocity({1, 1, 1});
  RunFrames(10);
  const engine::Quaternion rotation = body.GetTransform().GetRotation();
  // A quaternion and its negative are the same rotation, so w near -1 also means that the ball has
  // not turned.
  EXPECT_GT(std::abs(rotation.w), 1 - 1e-6f);
  EXPECT_EQ(body.GetAngularVelocity(), Vector3(0));
}

TEST_F(RigidbodyTest, BodyAtRestFallsAsleepAndWakesWhenTouched) {
  MakeFloor();
  // Starts 0.1 above its resting height, so it has to land and settle before it can sleep.
  GameObject& box = MakeBox("Box", {0, 0.6f, 0}, {1, 1, 1}, true);
  Rigidbody& body = *box.GetComponent<Rigidbody>();
  RunFrames(10);
  EXPECT_FALSE(body.IsSleeping());
  RunFrames(200);
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_NEAR(box.GetTransform().GetPosition().y, 0.5f, 0.02f);
  body.WakeUp();
  EXPECT_FALSE(body.IsSleeping());
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  // The body was put to sleep just above, so AddForce has to wake it as well as store the force.
  body.AddForce({0, 300, 0});
  EXPECT_FALSE(body.IsSleeping());
  RunFrames(5);
  EXPECT_GT(box.GetTransform().GetPosition().y, 0.55f) << "a woken body takes the force";
}

TEST_F(RigidbodyTest, MovingADynamicBodysTransformTeleportsIt) {
  MakeFloor();
  GameObject& box = MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, true);
  // Three seconds at rest, long enough to sleep, so that the move below also tests waking.
  RunFrames(150);
  ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
  box.GetTransform().SetPosition({4, 3, 0});
  RunFrames(1);
  EXPECT_NEAR(box.GetTransform().GetPosition().x, 4, 1e-5f);
  EXPECT_LT(box.GetTransform().GetPosition().y, 3) << "teleported and woken, it falls again";
  // Two seconds are ample: a free fall of 2.5 units takes about 0.7 s, and the rest is for
  // settling.
  RunFrames(100);
  EXPECT_NEAR(box.GetTransform().GetPosition().y, 0.5f, 0.02f);
  box.GetComponent<Rigidbody>()->MovePosition({-4, 0.5f, 0});
  // Checked without running a frame, so MovePosition on a dynamic body must reach the transform
  // immediately.
  EXPECT_EQ(box.GetTransform().GetPosition(), Vector3(-4, 0.5f, 0));
}

TEST_F(RigidbodyTest, DragDividesTheVelocityEveryStep) {
  Rigidbody& body = MakeFloatingBall(1);
  // Drag 5 with a step of 0.02 gives a divisor of 1.1, so ten steps leave 10 / 1.1^10, about 3.86.
  body.SetDrag(5);
  body.SetVelocity({10, 0, 0});
  RunFrames(10);
  // Each step divides the velocity by 1 + drag * dt.
  EXPECT_NEAR(body.GetVelocity().x, 10 / std::pow(1 + 5 * Step, 10.0f), 1e-3f);
}

TEST_F(RigidbodyTest, SettingsMadeBeforeAWorldAreKept) {
  engine::Scene bare;
  GameObject& ball = bare.CreateGameObject("Ball");
  ball.AddComponent<SphereCollider>();
  Rigidbody& body = ball.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity({1, 0, 0});
  EXPECT_EQ(body.GetVelocity(), Vector3(1, 0, 0));
  // The world is created after the components, so it has to find them in the scene and take over
  // their settings. The collider and body of the one ball count as one record.
  PhysicsWorld late(bare);
  EXPECT_EQ(late.RecordCount(), 1u);
  bare.Frame(Step);
  // One step at velocity 1 moves the ball by exactly one step length, which shows that the
  // velocity set earlier was carried over.
  EXPECT_NEAR(ball.GetTransform().GetPosition().x, Step, 1e-6f);
  EXPECT_EQ(ball.GetTransform().GetPosition().y, 0);
}

TEST_F(RigidbodyTest, KinematicSwitchKeepsTheBodyInPlace) {
  MakeFloor();
  GameObject& box = MakeBox("Box", {0, 3, 0}, {1, 1, 1}, true);
  Rigidbody& body = *box.GetComponent<Rigidbody>();
  RunFrames(10);
  // The box has been falling for 0.2 s, so the switch must also stop the motion it already has.
  body.SetKinematic(true);
  const float held = box.GetTransform().GetPosition().y;
  RunFrames(20);
  EXPECT_EQ(box.GetTransform().GetPosition().y, held);
  body.SetKinematic(false);
  RunFrames(100);
  EXPECT_NEAR(box.GetTransform().GetPosition().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, KinematicBodyStandingOnTheFloorRestsOnItOnceDynamic) {
  MakeFloor();
  // As goods stand in their slots: kinematic, touching a static collider, with nothing to report.
  GameObject& box = MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, true);
  Rigidbody& body = *box.GetComponent<Rigidbody>();
  // Set before the first frame, so the box is never simulated as a dynamic body touching the floor
  // and the log can stay empty.
  body.SetKinematic(true);
  auto& events = box.AddComponent<ContactRecorder>();
  RunFrames(20);
  EXPECT_TRUE(events.events.empty());
  body.SetKinematic(false);
  RunFrames(100);
  EXPECT_NEAR(box.GetTransform().GetPosition().y, 0.5f, 0.02f);
  // The two were already touching when the body became dynamic. The contact still has to be
  // reported, and just once, so settling may not break and remake it.
  EXPECT_EQ(events.Count("collision-enter:Floor"), 1);
}

}  // namespace
}  // namespace physics_test
