/*
 * Checks which contact events the physics world reports as boxes land, leave, stack and get
 * pushed, and what each report says about impulse, velocity and normals. The fixture drops a box
 * on a floor and puts a recorder on both, so a test can compare the two views of one contact.
 * Tests advance the world by a number of frames and then read positions and recorded events. Exact
 * event lists also prove that nothing was reported twice.
 */
#include <gtest/gtest.h>

#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

class CollisionTest : public PhysicsFixture {
 protected:
  // The box is one unit high and starts with its centre at 3, so it falls 2.5 units and rests with
  // its centre at 0.5.
  void SetUp() override {
    floor = &MakeFloor();
    box = &MakeBox("Box", {0, 3, 0}, {1, 1, 1}, true);
    floorEvents = &floor->AddComponent<ContactRecorder>();
    boxEvents = &box->AddComponent<ContactRecorder>();
  }

  GameObject* floor = nullptr;
  GameObject* box = nullptr;
  ContactRecorder* floorEvents = nullptr;
  ContactRecorder* boxEvents = nullptr;
};

TEST_F(CollisionTest, LandingReportsOneEnterWithTheImpulseOnBothSides) {
  RunFrames(100);
  EXPECT_NEAR(box->GetTransform().GetPosition().y, 0.5f, 0.02f);
  ASSERT_EQ(boxEvents->events, (Events{"collision-enter:Floor"}));
  ASSERT_EQ(floorEvents->events, (Events{"collision-enter:Box"}));

  const Collision& onBox = boxEvents->enters[0];
  const Collision& onFloor = floorEvents->enters[0];
  // Landing at about 7.7 m/s, a 1 kg box takes an upward impulse of that order.
  EXPECT_GT(onBox.Impulse.y, 1.0f);
  // Both sides describe the same contact, so the floor's impulse is the box's with the sign
  // turned.
  EXPECT_NEAR(onFloor.Impulse.y, -onBox.Impulse.y, 1e-4f);
  // The box was coming down at about 7 m/s as the landing step began.
  EXPECT_NEAR(onBox.RelativeVelocity.y, -7.0f, 0.5f);
  // Relative velocity is the receiver's own minus the other's: about -7 for the falling box, +7
  // for the still floor.
  ExpectNear(onFloor.RelativeVelocity, -onBox.RelativeVelocity, 1e-4f);
  // The floor has a collider but no body, so the box sees a null body there.
  EXPECT_EQ(onBox.OtherRigidbody, nullptr);
  EXPECT_EQ(onFloor.OtherRigidbody, box->GetComponent<Rigidbody>());
  EXPECT_EQ(onFloor.OtherGameObject, box);
  ASSERT_FALSE(onBox.Contacts.empty());
  for (const ContactPoint& contact : onBox.Contacts) {
    // The normal points towards the object that receives the report: up for the box, down for the
    // floor.
    ExpectNear(contact.Normal, {0, 1, 0}, 1e-3f);
    EXPECT_NEAR(contact.Point.y, 0, 0.1f);
  }
  ExpectNear(onFloor.Contacts[0].Normal, {0, -1, 0}, 1e-3f);
}

TEST_F(CollisionTest, LeavingTheFloorReportsExitOnBothSides) {
  RunFrames(100);
  // Fast enough to lift the box clear of the contact offset within the five frames that follow.
  box->GetComponent<Rigidbody>()->SetVelocity({0, 8, 0});
  RunFrames(5);
  EXPECT_EQ(boxEvents->events, (Events{"collision-enter:Floor", "collision-exit:Floor"}));
  EXPECT_EQ(floorEvents->events, (Events{"collision-enter:Box", "collision-exit:Box"}));
  EXPECT_EQ(boxEvents->exits[0].Impulse, Vector3(0));
}

TEST_F(CollisionTest, BoxesStackAndBothReportTheirContacts) {
  GameObject& top = MakeBox("Top", {0, 5, 0}, {1, 1, 1}, true);
  ContactRecorder& topEvents = top.AddComponent<ContactRecorder>();
  RunFrames(200);
  // The lower box's top is at 1, and half the upper box adds 0.5.
  EXPECT_NEAR(top.GetTransform().GetPosition().y, 1.5f, 0.05f);
  EXPECT_EQ(topEvents.events, (Events{"collision-enter:Box"}));
  EXPECT_EQ(boxEvents->Count("collision-enter:Top"), 1);
  // The upper box's landing must not shake the lower one loose from the floor, even for a moment.
  EXPECT_EQ(boxEvents->Count("collision-exit:Floor"), 0);
}

TEST_F(CollisionTest, KinematicBodyDoesNotFallButPushesDynamicOnes) {
  box->GetTransform().SetPosition({0, 0.5f, 0});
  GameObject& pusher = MakeBox("Pusher", {-3, 0.5f, 0}, {1, 1, 1}, true);
  Rigidbody& pusherBody = *pusher.GetComponent<Rigidbody>();
  pusherBody.SetKinematic(true);
  RunFrames(20);
  ExpectNear(pusher.GetTransform().GetPosition(), {-3, 0.5f, 0}, 1e-5f);

  // Sixty moves of 0.05 add up to 3, which takes the pusher from x = -3 to 0. Its front face ends
  // at 0.5, so the pushed box's centre should be near 1; 0.9 allows for a little overlap.
  for (int frame = 0; frame < 60; ++frame) {
    pusherBody.MovePosition(pusher.GetTransform().GetPosition() + Vector3(0.05f, 0, 0));
    scene.Frame(Step);
  }
  EXPECT_NEAR(pusher.GetTransform().GetPosition().x, 0, 1e-4f);
  EXPECT_NEAR(pusher.GetTransform().GetPosition().y, 0.5f, 1e-5f);
  // The pushed box stays ahead of the pusher's front face.
  EXPECT_GT(box->GetTransform().GetPosition().x, 0.9f);
  EXPECT_EQ(boxEvents->Count("collision-enter:Pusher"), 1);
}

TEST_F(CollisionTest, KinematicBodyFollowsItsTransformAndPushesToo) {
  box->GetTransform().SetPosition({0, 0.5f, 0});
  GameObject& pusher = MakeBox("Pusher", {-3, 0.5f, 0}, {1, 1, 1}, true);
  pusher.GetComponent<Rigidbody>()->SetKinematic(true);
  for (int frame = 0; frame < 60; ++frame) {
    // Moves the transform itself instead of asking the body to move, and expects the same push.
    pusher.GetTransform().Translate({0.05f, 0, 0});
    scene.Frame(Step);
  }
  EXPECT_GT(box->GetTransform().GetPosition().x, 0.9f);
}

TEST_F(CollisionTest, ContactOffsetDecidesHowCloseCountsAsTouching) {
  RunFrames(100);
  ASSERT_EQ(boxEvents->Count("collision-enter:Floor"), 1);
  // Held 5 mm above the floor: touching within the default 1 cm offset, not within 1 mm.
  Rigidbody& body = *box->GetComponent<Rigidbody>();
  // Without gravity the box stays at the height it is given; its bottom is then at 0.505 - 0.5 =
  // 0.005.
  body.SetUseGravity(false);
  box->GetTransform().SetPosition({0, 0.505f, 0});
  body.SetVelocity({0, 0, 0});
  RunFrames(3);
  EXPECT_EQ(boxEvents->Count("collision-exit:Floor"), 0);
  // The box does not move between the two checks, so the exit comes from the smaller offset alone.
  world.SetDefaultContactOffset(0.001f);
  RunFrames(3);
  EXPECT_EQ(boxEvents->Count("collision-exit:Floor"), 1);
}

}  // namespace
}  // namespace physics_test
