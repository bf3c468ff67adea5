/*
 * Checks what happens to contacts and callbacks when objects, bodies, colliders or the world
 * itself are removed, disabled or changed, often from inside a physics callback. Most tests let a
 * box fall into a trigger gate, where a helper component runs an action on its first enter, and
 * then compare the recorded events with an exact list. Across the tests, a disabled collider still
 * gives the other side an exit, while a destroyed one gives none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

// Runs an action from inside the first trigger or collision enter it receives; counts every enter in
// a counter that outlives it.
class OnFirstEnter : public engine::Component {
 public:
  // Without a counter from the caller the count sits in the component and dies with it, so a test
  // that destroys the object and reads the count later must pass its own.
  explicit OnFirstEnter(std::function<void(Component&)> action, int* calls = nullptr)
      : _action(std::move(action)), _calls(calls ? calls : &_ownCalls) {}
  void OnTriggerEnter(Collider&) override { Run(); }
  void OnCollisionEnter(const Collision&) override { Run(); }

 private:
  void Run() {
    // The count goes up before the action runs, so an enter delivered during the action cannot
    // start it a second time.
    if ((*_calls)++ == 0) _action(*this);
  }
  std::function<void(Component&)> _action;
  int _ownCalls = 0;
  int* _calls;
};

class LifecycleTest : public PhysicsFixture {
 protected:
  // The gate fills y -0.5 to 0.5 and the box's bottom starts at 1.5, so each test has a metre of
  // fall in which to add components before the first enter. The gate is made first, and the test
  // that disables a collider in the gate's callback depends on that order.
  void SetUp() override {
    gate = &MakeBox("Gate", {0, 0, 0}, {4, 1, 4}, false, true);
    gateEvents = &gate->AddComponent<ContactRecorder>();
    box = &MakeBox("Box", {0, 2, 0}, {1, 1, 1}, true);
  }

  GameObject* gate = nullptr;
  ContactRecorder* gateEvents = nullptr;
  GameObject* box = nullptr;
};

TEST_F(LifecycleTest, ObjectDestroyedInItsOwnTriggerEnterSendsNothingMore) {
  int enters = 0;
  box->AddComponent<OnFirstEnter>(
      [](engine::Component& self) { self.GetScene().Destroy(self.GetGameObject()); }, &enters);
  // A second box enters in the same step and must still be reported.
  GameObject& twin = MakeBox("Twin", {1.5f, 2, 0}, {1, 1, 1}, true);
  // The box spans x -0.5 to 0.5 and the twin 1 to 2, both over the gate's -2 to 2, so they reach
  // it from the same height without touching each other.
  RunFrames(100);
  EXPECT_EQ(scene.Find("Box"), nullptr);
  EXPECT_EQ(enters, 1) << "the box's components are gone, not called again";
  EXPECT_EQ(gateEvents->Count("trigger-enter:Box"), 1);
  EXPECT_EQ(gateEvents->Count("trigger-exit:Box"), 0) << "no exit names a destroyed collider";
  EXPECT_EQ(gateEvents->Count("trigger-enter:Twin"), 1);
  EXPECT_EQ(gateEvents->Count("trigger-exit:Twin"), 1);
  EXPECT_LT(twin.GetTransform().GetPosition().y, -2);
}

TEST_F(LifecycleTest, ObjectDeactivatedInACallbackLeavesTheWorldAndTheOtherSideGetsTheExit) {
  ContactRecorder& boxEvents = box->AddComponent<ContactRecorder>();
  box->AddComponent<OnFirstEnter>([](engine::Component& self) { self.GetGameObject().SetActive(false); });
  RunFrames(40);
  ASSERT_EQ(gateEvents->Count("trigger-enter:Box"), 1);
  // Read after the deactivation and compared exactly below, since no step may write the position
  // of an inactive body.
  const float heldAt = box->GetTransform().GetPosition().y;
  RunFrames(30);
  EXPECT_EQ(box->GetTransform().GetPosition().y, heldAt) << "an inactive body does not move";
  EXPECT_EQ(gateEvents->Folded(), (Events{"trigger-enter:Box", "trigger-exit:Box"}));
  // The bound leaves open whether the recorder hears the enter before the object goes inactive,
  // but it rules out a further stay or exit.
  EXPECT_LE(boxEvents.events.size(), 1u) << "at most the enter delivered before the deactivation";
  box->SetActive(true);
  RunFrames(2);
  // The box was held inside the gate, so two frames are enough for the second enter without
  // another fall.
  EXPECT_EQ(gateEvents->Count("trigger-enter:Box"), 2) << "back in the world, it enters again";
}

TEST_F(LifecycleTest, DisablingAColliderInsideTheOtherSidesCallbackSkipsItsEnter) {
  ContactRecorder& boxEvents = box->AddComponent<ContactRecorder>();
  Collider* boxCollider = box->GetComponent<Collider>();
  // Here the action sits on the gate and acts on the box, the reverse of the tests above.
  gate->AddComponent<OnFirstEnter>([boxCollider](engine::Component&) { boxCollider->SetEnabled(false); });
  RunFrames(40);
  // The gate's collider is older, so it hears of the pair first; the box never entered and never exits.
  EXPECT_TRUE(boxEvents.events.empty());
  EXPECT_EQ(gateEvents->Folded(), (Events{"trigger-enter:Box", "trigger-exit:Box"}));
}

TEST_F(LifecycleTest, BodyAndColliderRemovedAndObjectReparentedInsideATrigger) {
  // As goods landing in a cart: drop physics, become part of the cart.
  GameObject& cart = MakeObject("Cart", {0, -5, 0});
  // Only the body and the collider are destroyed; the object itself lives on under its new parent,
  // which is why the test can still use box afterwards.
  box->AddComponent<OnFirstEnter>([&cart](engine::Component& self) {
    GameObject& good = self.GetGameObject();
    self.GetScene().Destroy(*good.GetComponent<Rigidbody>());
    self.GetScene().Destroy(*good.GetComponent<Collider>());
    good.GetTransform().SetParent(&cart.GetTransform());
  });
  RunFrames(40);
  EXPECT_EQ(box->GetTransform().GetParent(), &cart.GetTransform());
  EXPECT_EQ(box->GetComponent<Rigidbody>(), nullptr);
  const Vector3 resting = box->GetTransform().GetPosition();
  RunFrames(20);
  EXPECT_EQ(box->GetTransform().GetPosition(), resting);
  EXPECT_EQ(gateEvents->Folded(), (Events{"trigger-enter:Box"})) << "a destroyed collider sends no exit";
  // The cart has no collider and the box has lost its own, so the gate's record remains.
  EXPECT_EQ(world.RecordCount(), 1u) << "only the gate is left";
}

TEST_F(LifecycleTest, DisabledColliderSendsTheLivingSideACollisionExit) {
  GameObject& floor = MakeFloor();
  ContactRecorder& floorEvents = floor.AddComponent<ContactRecorder>();
  // With the gate out of the way the floor meets nothing but the box, which lets its events be
  // compared as a whole list.
  gate->SetActive(false);
  RunFrames(60);
  ASSERT_EQ(floorEvents.events, (Events{"collision-enter:Box"}));
  box->GetComponent<Collider>()->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(floorEvents.events, (Events{"collision-enter:Box", "collision-exit:Box"}));
  // The exit can still name the box because its collider was disabled, not destroyed.
  EXPECT_EQ(floorEvents.exits[0].OtherGameObject, box);
  RunFrames(30);
  EXPECT_LT(box->GetTransform().GetPosition().y, 0) << "a body without colliders falls through";
}

TEST_F(LifecycleTest, RemovingTheBodyComponentLeavesAStaticCollider) {
  MakeFloor();
  // Five frames leave the box in mid-air, so an unchanged height afterwards shows that it became
  // static and is not merely resting on something.
  RunFrames(5);
  scene.Destroy(*box->GetComponent<Rigidbody>());
  RunFrames(1);
  EXPECT_EQ(box->GetComponent<Rigidbody>(), nullptr);
  const float y = box->GetTransform().GetPosition().y;
  RunFrames(20);
  EXPECT_EQ(box->GetTransform().GetPosition().y, y);
  EXPECT_EQ(box->GetComponent<Collider>()->GetAttachedRigidbody(), nullptr);
  ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}));
  EXPECT_EQ(&world.Raycast({0, 10, 0}, {0, -1, 0})->HitCollider->GetGameObject(), box);
  scene.Destroy(*box->GetComponent<Collider>());
  RunFrames(1);
  // The floor still lies under the ray, so there is a hit to dereference once the box's collider
  // is gone.
  EXPECT_NE(&world.Raycast({0, 10, 0}, {0, -1, 0})->HitCollider->GetGameObject(), box);
}

TEST_F(LifecycleTest, ToggledTriggerFlagChangesTheKindOfContact) {
  GameObject& floor = MakeFloor();
  // The floor's top drops to -3, so the box comes to rest well below the gate's underside at -0.5
  // and has to leave the trigger completely.
  floor.GetTransform().SetPosition({0, -3, 0});
  ContactRecorder& boxEvents = box->AddComponent<ContactRecorder>();
  gate->GetComponent<Collider>()->SetTrigger(false);
  RunFrames(60);
  // The gate's top at 0.5 plus half the box gives 1.
  EXPECT_NEAR(box->GetTransform().GetPosition().y, 1, 0.02f) << "it rests on the solid gate";
  gate->GetComponent<Collider>()->SetTrigger(true);
  RunFrames(60);
  EXPECT_LT(box->GetTransform().GetPosition().y, -1.5f);
  EXPECT_EQ(boxEvents.Folded(), (Events{"collision-enter:Gate", "collision-exit:Gate", "trigger-enter:Gate",
                                        "trigger-stay:Gate", "trigger-exit:Gate", "collision-enter:Floor"}));
}

TEST_F(LifecycleTest, WorldGoingFirstLeavesComponentsSafe) {
  auto scoped = std::make_unique<engine::Scene>();
  // This world has its own scene and is held by pointer, so that it can be destroyed while the
  // scene and its components live on.
  auto early = std::make_unique<PhysicsWorld>(*scoped);
  GameObject& ball = scoped->CreateGameObject("Ball");
  ball.AddComponent<BoxCollider>();
  Rigidbody& body = ball.AddComponent<Rigidbody>();
  scoped->Frame(Step);
  const Vector3 velocity = body.GetVelocity();
  EXPECT_LT(velocity.y, 0);
  early.reset();
  EXPECT_EQ(scoped->TryLocate<PhysicsWorld>(), nullptr);
  EXPECT_EQ(body.GetVelocity(), velocity) << "the body keeps its last velocity";
  // The force has no result to check: the call must simply return with no world behind the body.
  // The same goes for the frames and the destruction below.
  body.AddForce({1, 0, 0});
  EXPECT_FALSE(ball.GetComponent<Collider>()->IsInWorld());
  scoped->Frame(Step);
  scoped->Destroy(ball);
  scoped->Frame(Step);
}

}  // namespace
}  // namespace physics_test
