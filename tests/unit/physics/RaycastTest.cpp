/*
 * Checks ray queries against a box 10 units ahead of the origin: what is hit, where, and which
 * colliders the layer mask, trigger option and enabled state leave out. SetUp places the target,
 * and most tests add a blocker or change the target, then cast along +z through CastForward. No
 * frames are run, so each query has to work on the scene as it stands at the call.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class RaycastTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    // The box is 1 deep, so its near face lies at z = 10 - 0.5 = 9.5, the distance the tests
    // expect.
    target = &MakeBox("Target", {0, 0, 10}, {2, 2, 1}, false);
    target->SetTag("Goal");
  }

  std::optional<RaycastHit> CastForward(std::uint32_t mask = PhysicsWorld::AllLayers,
                                        TriggerQuery triggers = TriggerQuery::Ignore) {
    // The direction has length 2 on purpose of the check: a hit at 9.5 shows that distances are in
    // world units, where counting in direction lengths would give 4.75.
    return world.Raycast({0, 0, 0}, {0, 0, 2}, 100, mask, triggers);
  }

  GameObject* target = nullptr;
};

TEST_F(RaycastTest, HitsTheTaggedColliderWithPointNormalAndDistance) {
  const std::optional<RaycastHit> hit = CastForward();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->HitCollider, target->GetComponent<Collider>());
  EXPECT_TRUE(hit->HitCollider->GetGameObject().CompareTag("Goal"));
  EXPECT_NEAR(hit->Distance, 9.5f, 0.01f);
  ExpectNear(hit->Point, {0, 0, 9.5f}, 0.01f);
  ExpectNear(hit->Normal, {0, 0, -1}, 1e-3f);
}

TEST_F(RaycastTest, StopsAtTheFirstColliderWithinTheDistance) {
  GameObject& blocker = MakeObject("Blocker", {0, 0, 5});
  // The default sphere has its near side at z = 4.5, which means a radius of 0.5.
  blocker.AddComponent<SphereCollider>();
  blocker.AddComponent<Rigidbody>().SetUseGravity(false);
  const std::optional<RaycastHit> hit = CastForward();
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->HitCollider->GetGameObject(), &blocker);
  EXPECT_NEAR(hit->Distance, 4.5f, 0.01f);
  // A reach of 4.4 ends just short of the sphere at 4.5, and the target is farther still.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, -1}, 100)) << "nothing behind the origin";
}

TEST_F(RaycastTest, LayerMaskSkipsLayersLeftOut) {
  GameObject& blocker = MakeBox("Blocker", {0, 0, 5}, {1, 1, 1}, false);
  blocker.SetLayer(9);
  // The constant is unsigned so that the same shift also works for layer 31, the top bit.
  const std::uint32_t allButNine = PhysicsWorld::AllLayers & ~(1u << 9);
  EXPECT_EQ(&CastForward()->HitCollider->GetGameObject(), &blocker);
  EXPECT_EQ(&CastForward(allButNine)->HitCollider->GetGameObject(), target);
  EXPECT_FALSE(CastForward(1u << 31)) << "nothing is on layer 31 yet";
  target->SetLayer(31);
  EXPECT_EQ(&CastForward(1u << 31)->HitCollider->GetGameObject(), target);
}

TEST_F(RaycastTest, LayerThatCollidesWithNothingCanStillBeHit) {
  target->SetLayer(12);
  // Switches off layer 12 against each layer, itself included. Ray queries must go by their own
  // mask and not by this collision table.
  for (int layer = 0; layer < 32; ++layer) world.SetLayerCollision(12, layer, false);
  EXPECT_EQ(&CastForward(1u << 12)->HitCollider->GetGameObject(), target);
}

TEST_F(RaycastTest, TriggersAreSkippedUnlessAsked) {
  GameObject& zone = MakeBox("Zone", {0, 0, 3}, {1, 1, 1}, false, true);
  EXPECT_EQ(&CastForward()->HitCollider->GetGameObject(), target);
  EXPECT_EQ(&CastForward(PhysicsWorld::AllLayers, TriggerQuery::Collide)->HitCollider->GetGameObject(),
            &zone);
}

TEST_F(RaycastTest, SeesTransformsMovedSinceTheLastStepAndDisabledColliders) {
  target->GetTransform().SetPosition({0, 0, 20});
  // No step runs after the move, so the query itself has to pick up the new transform: 20 - 0.5 =
  // 19.5.
  EXPECT_NEAR(CastForward()->Distance, 19.5f, 0.01f);
  target->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_FALSE(CastForward());
  target->GetComponent<Collider>()->SetEnabled(true);
  target->SetActive(false);
  EXPECT_FALSE(CastForward());
}

TEST_F(RaycastTest, PhysicsRaycastUsesTheScenesWorld) {
  const auto hit = Physics::Raycast(scene, {0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->HitCollider->GetGameObject(), target);
  engine::Scene bare;
  // A scene without a physics world gives an empty result rather than an error.
  EXPECT_FALSE(Physics::Raycast(bare, {0, 0, 0}, {0, 0, 1}));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 100)) << "a ray needs a direction";
}

}  // namespace
}  // namespace physics_test
