/*
 * Checks how colliders on child objects combine into one physics body, and how contacts, rays and
 * triggers are still traced back to the child they belong to. The fixture builds a cart whose two
 * wheels carry the colliders while the cart carries the body. Tests add, disable or resize parts
 * and look at the world's record count, where a compound counts once and a static collider counts
 * by itself. The last test leaves the cart aside and compares the resting heights of differently
 * shaped and scaled bodies.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

class CompoundTest : public PhysicsFixture {
 protected:
  // A cart body with no collider of its own and two wheels as child boxes at x = -1 and x = +1.
  void SetUp() override {
    floor = &MakeFloor();
    cart = &MakeObject("Cart", {0, 3, 0});
    left = &MakeObject("Left", {-1, 3, 0}, cart);
    right = &MakeObject("Right", {1, 3, 0}, cart);
    left->AddComponent<BoxCollider>();
    right->AddComponent<BoxCollider>();
    // Added after the wheels, so the body has to take over colliders that already exist.
    body = &cart->AddComponent<Rigidbody>();
  }

  GameObject* floor = nullptr;
  GameObject* cart = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  Rigidbody* body = nullptr;
};

TEST_F(CompoundTest, ChildCollidersJoinTheParentsBody) {
  // Three colliders make two records, because both wheels belong to the cart's body.
  EXPECT_EQ(world.RecordCount(), 2u) << "the floor and one compound body";
  EXPECT_EQ(left->GetComponent<Collider>()->GetAttachedRigidbody(), body);
  EXPECT_EQ(right->GetComponent<Collider>()->GetAttachedRigidbody(), body);
  EXPECT_EQ(floor->GetComponent<Collider>()->GetAttachedRigidbody(), nullptr);
  RunFrames(120);
  // The cart rests on its wheels; the children move with it.
  EXPECT_NEAR(cart->GetTransform().GetPosition().y, 0.5f, 0.02f);
  EXPECT_NEAR(right->GetTransform().GetPosition().x, 1, 0.01f);
  EXPECT_NEAR(right->GetTransform().GetPosition().y, 0.5f, 0.02f);
}

TEST_F(CompoundTest, ChildContactsReachTheChildAndTheBodysObject) {
  ContactRecorder& cartEvents = cart->AddComponent<ContactRecorder>();
  ContactRecorder& leftEvents = left->AddComponent<ContactRecorder>();
  ContactRecorder& floorEvents = floor->AddComponent<ContactRecorder>();
  RunFrames(120);
  EXPECT_EQ(leftEvents.events, (Events{"collision-enter:Floor"}));
  // The cart hears of both wheels, while each wheel hears of its own contact. The floor's reports
  // name the wheel that touched, yet give the cart's body.
  EXPECT_EQ(cartEvents.Count("collision-enter:Floor"), 2) << "one per wheel";
  EXPECT_EQ(floorEvents.Count("collision-enter:Left"), 1);
  EXPECT_EQ(floorEvents.Count("collision-enter:Right"), 1);
  EXPECT_EQ(floorEvents.enters[0].OtherRigidbody, body);
}

TEST_F(CompoundTest, RaysReportTheChildThatWasHit) {
  RunFrames(1);
  // Straight down at x = 1, where the right wheel is the first thing below.
  const auto hit = world.Raycast({1, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->HitCollider->GetGameObject(), right);
  EXPECT_EQ(&world.Raycast({-1, 10, 0}, {0, -1, 0})->HitCollider->GetGameObject(), left);
}

TEST_F(CompoundTest, AddingAndRemovingCollidersRebuildsTheBody) {
  GameObject& roof = MakeObject("Roof", {0, 5, 0}, cart);
  roof.AddComponent<SphereCollider>();
  EXPECT_EQ(roof.GetComponent<Collider>()->GetAttachedRigidbody(), body);
  EXPECT_EQ(world.RecordCount(), 2u);
  // The wheels cover x from -1.5 to -0.5 and from 0.5 to 1.5, so a ray at x = 0 passes between
  // them and can hit just the roof or the floor.
  EXPECT_EQ(&world.Raycast({0, 10, 0}, {0, -1, 0})->HitCollider->GetGameObject(), &roof);
  // Disabling the collider must take its shape out of the compound; otherwise the next ray would
  // still stop at the roof.
  roof.GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(&world.Raycast({0, 10, 0}, {0, -1, 0})->HitCollider->GetGameObject(), floor);
}

TEST_F(CompoundTest, ChildWithItsOwnBodyStaysSeparateAndRemovingTheParentBodyLeavesStatics) {
  GameObject& passenger = MakeObject("Passenger", {0, 4, 0}, cart);
  passenger.AddComponent<SphereCollider>();
  Rigidbody& own = passenger.AddComponent<Rigidbody>();
  // A collider joins the nearest body, and the passenger's own comes before the cart's.
  EXPECT_EQ(passenger.GetComponent<Collider>()->GetAttachedRigidbody(), &own);
  EXPECT_EQ(world.RecordCount(), 3u);
  // Without a body the compound splits: one record for the cart becomes two for its wheels, so 3
  // turns into 4. Enabling it again reverses this.
  body->SetEnabled(false);
  EXPECT_EQ(left->GetComponent<Collider>()->GetAttachedRigidbody(), nullptr);
  EXPECT_EQ(world.RecordCount(), 4u) << "floor, two static wheels, the passenger";
  RunFrames(30);
  // Compared exactly, because nothing may move the cart at all while its body is off.
  EXPECT_EQ(cart->GetTransform().GetPosition().y, 3) << "no body: the wheels are static";
  body->SetEnabled(true);
  EXPECT_EQ(left->GetComponent<Collider>()->GetAttachedRigidbody(), body);
  EXPECT_EQ(world.RecordCount(), 3u);
}

TEST_F(CompoundTest, TriggerOnAChildRidesWithTheBodyButDoesNotTouchIt) {
  GameObject& sensor = MakeObject("Sensor", {0, 3, 0}, cart);
  BoxCollider& sensorBox = sensor.AddComponent<BoxCollider>();
  sensorBox.SetTrigger(true);
  // Three units wide, the sensor spans both wheels completely, so a missing trigger event for the
  // left wheel cannot be due to a gap.
  sensorBox.SetSize({3, 1, 1});
  ContactRecorder& cartEvents = cart->AddComponent<ContactRecorder>();
  RunFrames(120);
  EXPECT_NEAR(cart->GetTransform().GetPosition().y, 0.5f, 0.02f) << "the trigger holds nothing up";
  EXPECT_EQ(cartEvents.Count("trigger-enter:Left"), 0);
  EXPECT_EQ(cartEvents.Count("trigger-enter:Floor"), 1) << "the sensor's overlap reaches the body's object";
  EXPECT_EQ(sensorBox.GetAttachedRigidbody(), body);
}

TEST_F(CompoundTest, ScaledShapesRestWhereTheirScaledSizeSays) {
  // The crate below drops from the cart's own position, so the cart is taken out of the way first.
  cart->SetActive(false);
  GameObject& crate = MakeBox("Crate", {0, 3, 0}, {1, 1, 1}, true);
  // Scaled after the body and collider exist, so the shape has to follow: a side of 2 puts the
  // centre at 1.
  crate.GetTransform().SetLocalScale({2, 2, 2});
  GameObject& ball = MakeObject("Ball", {5, 3, 0});
  ball.AddComponent<SphereCollider>().SetRadius(0.25f);
  ball.AddComponent<Rigidbody>();
  GameObject& can = MakeObject("Can", {-5, 3, 0});
  can.AddComponent<CylinderCollider>().SetHeight(0.8f);
  // Half the height of 0.8 gives a rest at 0.4. Rotation is frozen so that the can stays upright
  // and the height holds.
  can.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
  GameObject& pill = MakeObject("Pill", {-10, 3, 0});
  pill.AddComponent<CapsuleCollider>().SetCenter({0, 1, 0});
  pill.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
  GameObject& wedge = MakeObject("Wedge", {10, 3, 0});
  // A pyramid whose base lies at its local y = 0, so its origin comes to rest level with the
  // floor.
  wedge.AddComponent<MeshCollider>().SetPoints(
      {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {0, 0.5f, 0}});
  wedge.AddComponent<Rigidbody>();
  RunFrames(150);
  EXPECT_NEAR(crate.GetTransform().GetPosition().y, 1.0f, 0.03f);
  EXPECT_NEAR(ball.GetTransform().GetPosition().y, 0.25f, 0.03f);
  EXPECT_NEAR(can.GetTransform().GetPosition().y, 0.4f, 0.03f);
  // The capsule's centre is raised by one unit inside the body: its bottom is at y - 1 + 1 - 1.
  EXPECT_NEAR(pill.GetTransform().GetPosition().y, 0.0f, 0.03f);
  EXPECT_NEAR(wedge.GetTransform().GetPosition().y, 0.0f, 0.03f);
}

}  // namespace
}  // namespace physics_test
