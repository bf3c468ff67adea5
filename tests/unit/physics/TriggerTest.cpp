/*
 * Checks trigger callbacks between a static trigger box and bodies that fall through it, rest in
 * it or are moved into it. SetUp puts a recorder on the gate and on the box, so both sides of a
 * meeting can be compared. Enter is expected once, stay once a frame while the overlap lasts, and
 * exit once after it ends. Tests that need a quiet scene deactivate the falling box or move it
 * away first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

class TriggerTest : public PhysicsFixture {
 protected:
  // A static trigger slab around y = 0 and a box falling through it from y = 3.
  void SetUp() override {
    // The slab spans y from -0.5 to 0.5, and the box has half height 0.5, so they overlap while
    // the box's centre is between -1 and 1.
    gate = &MakeBox("Gate", {0, 0, 0}, {4, 1, 4}, false, true);
    box = &MakeBox("Box", {0, 3, 0}, {1, 1, 1}, true);
    gateEvents = &gate->AddComponent<ContactRecorder>();
    boxEvents = &box->AddComponent<ContactRecorder>();
  }

  GameObject* gate = nullptr;
  GameObject* box = nullptr;
  ContactRecorder* gateEvents = nullptr;
  ContactRecorder* boxEvents = nullptr;
};

TEST_F(TriggerTest, FallingBoxEntersStaysAndExitsOnceOnBothSides) {
  RunFrames(150);
  EXPECT_LT(box->GetTransform().GetPosition().y, -5) << "a trigger must not hold the box up";
  // The extra parentheses stop the macro from taking the commas inside the braces as argument
  // separators.
  EXPECT_EQ(gateEvents->Folded(), (Events{"trigger-enter:Box", "trigger-stay:Box", "trigger-exit:Box"}));
  EXPECT_EQ(boxEvents->Folded(), (Events{"trigger-enter:Gate", "trigger-stay:Gate", "trigger-exit:Gate"}));
  // The box overlaps the slab over about two units of its fall, which takes several steps.
  EXPECT_GE(gateEvents->Count("trigger-stay:Box"), 5);
  EXPECT_EQ(gateEvents->Count("trigger-stay:Box"), boxEvents->Count("trigger-stay:Gate"));
}

TEST_F(TriggerTest, EnterComesWhileTheBoxOverlapsAndExitOnceItHasLeft) {
  float enterHeight = 0;
  float exitHeight = 0;
  for (int frame = 0; frame < 150; ++frame) {
    // Marks the log's length before the frame, so only events added during this frame are paired
    // with the height the box has after it.
    const std::size_t before = gateEvents->events.size();
    scene.Frame(Step);
    for (std::size_t i = before; i < gateEvents->events.size(); ++i) {
      const float y = box->GetTransform().GetPosition().y;
      if (gateEvents->events[i] == "trigger-enter:Box") enterHeight = y;
      if (gateEvents->events[i] == "trigger-exit:Box") exitHeight = y;
    }
  }
  // Overlap while the centre is within one unit of the slab's; contacts lag the motion by one step.
  EXPECT_LT(enterHeight, 1.0f);
  // The box passes y = 1 at about 6.3 units/s, or 0.13 a step, and y = -1 at about 0.18 a step.
  // The half unit here and the 0.6 below thus leave room for a few steps of delay.
  EXPECT_GT(enterHeight, 0.5f);
  EXPECT_LT(exitHeight, -1.0f);
  EXPECT_GT(exitHeight, -1.6f);
}

TEST_F(TriggerTest, BodyAtRestInsideATriggerKeepsStayingWhileAsleep) {
  MakeFloor();
  // Resting on the floor, the box spans y from 0 to 1 and so shares the range 0 to 0.5 with the
  // gate.
  box->GetTransform().SetPosition({0, 0.5f, 0});
  RunFrames(200);
  ASSERT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
  const int stays = gateEvents->Count("trigger-stay:Box");
  RunFrames(10);
  // Exactly one more stay for each of the ten frames, although the body is asleep and nothing
  // moves.
  EXPECT_EQ(gateEvents->Count("trigger-stay:Box"), stays + 10);
  EXPECT_EQ(gateEvents->Count("trigger-exit:Box"), 0);
}

TEST_F(TriggerTest, FailingCallbackDoesNotStopTheOthers) {
  struct Throwing : engine::Component {
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
  };
  gate->AddComponent<Throwing>();
  // Added after the throwing component, so the gate has a recorder on either side of it in the
  // order of adding.
  ContactRecorder& later = gate->AddComponent<ContactRecorder>();
  // Silences the error report during the frames. The sink is set through a static function, so the
  // former one is put back for the tests that follow.
  const auto previousSink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  // In 1.2 s the box falls well past the gate's upper edge, which it reaches after about 0.64 s.
  RunFrames(60);
  engine::Log::SetSink(previousSink);
  EXPECT_EQ(later.Count("trigger-enter:Box"), 1);
  EXPECT_EQ(boxEvents->Count("trigger-enter:Gate"), 1);
}

TEST_F(TriggerTest, StaticCollidersDoNotTriggerEachOther) {
  GameObject& shelf = MakeBox("Shelf", {0, 0, 0}, {1, 1, 1}, false);
  ContactRecorder& shelfEvents = shelf.AddComponent<ContactRecorder>();
  // Removes the only dynamic body, so an event in either log could come only from the two
  // overlapping static colliders.
  box->SetActive(false);
  RunFrames(10);
  EXPECT_TRUE(shelfEvents.events.empty());
  EXPECT_TRUE(gateEvents->events.empty());
}

TEST_F(TriggerTest, TriggerOnAKinematicBodyMeetsStaticColliders) {
  box->SetActive(false);
  GameObject& sensor = MakeBox("Sensor", {15, 0, 0}, {1, 1, 1}, true, true);
  Rigidbody& body = *sensor.GetComponent<Rigidbody>();
  body.SetKinematic(true);
  MakeBox("Wall", {10, 0, 0}, {1, 1, 1}, false);
  ContactRecorder& sensorEvents = sensor.AddComponent<ContactRecorder>();
  RunFrames(2);
  EXPECT_TRUE(sensorEvents.events.empty());
  // With the wall at x = 10 and both boxes 1 wide, a centre at 10.5 gives half a unit of overlap.
  sensor.GetTransform().SetPosition({10.5f, 0, 0});
  RunFrames(2);
  EXPECT_EQ(sensorEvents.Folded(), (Events{"trigger-enter:Wall", "trigger-stay:Wall"}));
}

TEST_F(TriggerTest, KinematicBodyMovedIntoAStaticTriggerEntersIt) {
  Rigidbody& body = *box->GetComponent<Rigidbody>();
  body.SetKinematic(true);
  box->GetTransform().SetPosition({10, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(boxEvents->events.empty());
  body.MovePosition({0, 0, 0});
  // Two frames are the least that can show both events: one for the enter and one for the stay.
  RunFrames(2);
  EXPECT_EQ(boxEvents->Folded(), (Events{"trigger-enter:Gate", "trigger-stay:Gate"}));
  EXPECT_EQ(gateEvents->Folded(), (Events{"trigger-enter:Box", "trigger-stay:Box"}));
}

}  // namespace
}  // namespace physics_test
