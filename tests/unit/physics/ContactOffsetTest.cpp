#include <gtest/gtest.h>

#include <string>

#include "engine/physics/SphereCollider.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

enum class Shape { Box, Sphere };

struct GapCase {
  std::string name;
  Shape shape;
  float offset;
  float gap;
  bool touching;
};

class ContactOffsetGapTest : public PhysicsFixture, public ::testing::WithParamInterface<GapCase> {};

// A floating unit box or ball held a gap above the floor (a body needs no gravity to have contacts).
TEST_P(ContactOffsetGapTest, SolidsWithinTheOffsetAreInContact) {
  const GapCase& c = GetParam();
  world.SetDefaultContactOffset(c.offset);
  MakeFloor();
  GameObject& body = MakeObject("Body", {0, 0.5f + c.gap, 0});
  if (c.shape == Shape::Box) {
    body.AddComponent<BoxCollider>();
  } else {
    body.AddComponent<SphereCollider>();
  }
  body.AddComponent<Rigidbody>().SetUseGravity(false);
  auto& events = body.AddComponent<ContactRecorder>();
  RunFrames(3);
  EXPECT_EQ(events.Count("collision-enter:Floor"), c.touching ? 1 : 0);
  if (c.touching) {
    ASSERT_FALSE(events.enters.empty());
    ASSERT_FALSE(events.enters[0].Contacts.empty());
    EXPECT_NEAR(events.enters[0].Contacts[0].Separation, c.gap, 0.02f);
    ExpectNear(events.enters[0].Contacts[0].Normal, {0, 1, 0}, 0.01f);
    // Moving it beyond the offset ends the contact.
    body.GetTransform().SetPosition({0, 0.5f + c.offset + 0.2f, 0});
    RunFrames(2);
    EXPECT_EQ(events.Count("collision-exit:Floor"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Gaps, ContactOffsetGapTest,
                         ::testing::Values(GapCase{"BoxWithin", Shape::Box, 0.5f, 0.3f, true},
                                           GapCase{"BoxBeyond", Shape::Box, 0.5f, 0.6f, false},
                                           GapCase{"BoxDefaultOffset", Shape::Box, 0.01f, 0.3f, false},
                                           GapCase{"SphereWithin", Shape::Sphere, 0.5f, 0.3f, true},
                                           GapCase{"SphereBeyond", Shape::Sphere, 0.5f, 0.6f, false}),
                         [](const ::testing::TestParamInfo<GapCase>& info) { return info.param.name; });

class ContactOffsetTest : public PhysicsFixture {};

TEST_F(ContactOffsetTest, OffsetSetAtRunTimeReachesSolidsOnCollidingLayersOnly) {
  MakeFloor();
  MakeBox("Gate", {3, 0.5f, 0}, {1, 1, 1}, false, true);
  GameObject& other = MakeBox("OtherLayer", {6, -0.5f, 0}, {2, 1, 2}, false);
  other.SetLayer(3);
  world.SetLayerCollision(3, 2, false);
  // Floating 0.3 above the floor, 0.3 beside the trigger, 0.3 above the floor of a layer it ignores.
  auto floating = [this](const std::string& name, const Vector3& position, int layer) -> ContactRecorder& {
    GameObject& body = MakeBox(name, position, {1, 1, 1}, true);
    body.SetLayer(layer);
    body.GetComponent<Rigidbody>()->SetUseGravity(false);
    return body.AddComponent<ContactRecorder>();
  };
  ContactRecorder& aboveFloor = floating("AboveFloor", {0, 0.8f, 0}, 0);
  ContactRecorder& besideGate = floating("BesideGate", {4.3f, 2, 0}, 0);
  ContactRecorder& aboveOther = floating("AboveOther", {6, 0.8f, 0}, 2);
  RunFrames(2);
  EXPECT_TRUE(aboveFloor.events.empty()) << "0.3 is beyond the default offset";
  world.SetDefaultContactOffset(0.5f);
  RunFrames(2);
  EXPECT_EQ(aboveFloor.events, (std::vector<std::string>{"collision-enter:Floor"}));
  EXPECT_TRUE(besideGate.events.empty()) << "triggers report overlap only";
  EXPECT_EQ(aboveOther.Count("collision-enter:OtherLayer"), 0) << "layers that do not meet never touch";
  world.SetDefaultContactOffset(0.01f);
  RunFrames(2);
  EXPECT_EQ(aboveFloor.events, (std::vector<std::string>{"collision-enter:Floor", "collision-exit:Floor"}));
}

class ContactOffsetStackTest : public PhysicsFixture {
 protected:
  static constexpr int Items = 4;
  static constexpr float Size = 0.6f;

  // Drops the items one at a time from the same height onto a platform under five times gravity, as
  // the stacking game does; returns each item's gap (its bottom above the top of the one below) when
  // its landing was reported.
  std::vector<float> Stack(float offset) {
    world.SetDefaultContactOffset(offset);
    world.SetGravity({0, -9.81f * 5, 0});
    MakeFloor("Platform");
    std::vector<float> gapsAtEnter;
    for (int i = 0; i < Items; ++i) {
      GameObject& item =
          MakeBox("Item" + std::to_string(i), {0, Items * Size + 2, 0}, {Size, Size, Size}, true);
      items.push_back(&item);
      auto& events = item.AddComponent<ContactRecorder>();
      recorders.push_back(&events);
      for (int frame = 0; frame < 40; ++frame) {
        scene.Frame(Step);
        if (events.enters.size() == 1 && gapsAtEnter.size() == static_cast<std::size_t>(i)) {
          gapsAtEnter.push_back(item.GetTransform().GetPosition().y - Size / 2 - i * Size);
          // Two metres under five times gravity: about 14 m/s at the landing, whenever it is reported.
          EXPECT_LT(events.enters[0].RelativeVelocity.y, -10) << "item " << i;
        }
      }
      EXPECT_EQ(gapsAtEnter.size(), static_cast<std::size_t>(i + 1)) << "item " << i << " never landed";
    }
    RunFrames(250);
    return gapsAtEnter;
  }

  // Every item stands on the one below and the stack has gone to sleep.
  void ExpectRestingStack() {
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Vector3 position = items[i]->GetTransform().GetPosition();
      EXPECT_NEAR(position.y, Size / 2 + static_cast<float>(i) * Size, 0.03f) << "item " << i;
      EXPECT_NEAR(position.x, 0, 0.2f) << "item " << i;
      EXPECT_TRUE(items[i]->GetComponent<Rigidbody>()->IsSleeping()) << "item " << i;
      // The contact with what it stands on stays, asleep or not. (Items two apart meet for a step or
      // two while a landing item sinks briefly into the one below, then part: they rest 0.6 apart.)
      const std::string support = i == 0 ? "Platform" : "Item" + std::to_string(i - 1);
      EXPECT_EQ(recorders[i]->Count("collision-enter:" + support), 1) << "item " << i;
      EXPECT_EQ(recorders[i]->Count("collision-exit:" + support), 0) << "item " << i;
    }
  }

  std::vector<GameObject*> items;
  std::vector<ContactRecorder*> recorders;
};

TEST_F(ContactOffsetStackTest, StackRestsOnItsSurfacesWithAHalfUnitOffset) {
  const std::vector<float> gaps = Stack(0.5f);
  ExpectRestingStack();
  ASSERT_EQ(gaps.size(), static_cast<std::size_t>(Items));
  for (int i = 0; i < Items; ++i) {
    // The landing is reported as the gap closes to the offset, before the faces meet.
    EXPECT_GT(gaps[static_cast<std::size_t>(i)], 0.02f) << "item " << i;
    EXPECT_LE(gaps[static_cast<std::size_t>(i)], 0.5f + 0.01f) << "item " << i;
  }
}

TEST_F(ContactOffsetStackTest, DefaultOffsetReportsTheLandingOnlyOnTouch) {
  const std::vector<float> gaps = Stack(0.01f);
  ExpectRestingStack();
  ASSERT_EQ(gaps.size(), static_cast<std::size_t>(Items));
  for (int i = 0; i < Items; ++i) EXPECT_LE(gaps[static_cast<std::size_t>(i)], 0.011f) << "item " << i;
}

}  // namespace
}  // namespace physics_test
