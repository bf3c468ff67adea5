/*
 * Checks how the materials of two touching colliders combine into friction, bounciness and rolling
 * friction, by comparing simulated motion with simple formulas. The shared fixture slides a box or
 * drops a ball and returns the distance or rebound height, and parameterised cases pair two
 * materials with the combined value expected of them. Further tests change a material in
 * mid-slide, give the children of one body different materials and roll balls. Bodies that slide
 * first get a few frames to settle, so that the launch starts from steady contact.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/SphereCollider.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Combine = PhysicsMaterialCombine;

constexpr float Gravity = 9.81f;
// Used for the launch and in ExpectedSlide, so the measured and the predicted distance stay in
// step when it changes.
constexpr float LaunchSpeed = 5;

class MaterialTest : public PhysicsFixture {
 protected:
  // A unit box on the floor, launched along +x; returns how far it slid before it stopped.
  float SlideDistance(const PhysicsMaterial& boxMaterial, const PhysicsMaterial& floorMaterial,
                      int frames = 300) {
    MakeFloor().GetComponent<BoxCollider>()->SetMaterial(floorMaterial);
    GameObject& box = MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, true);
    box.GetComponent<BoxCollider>()->SetMaterial(boxMaterial);
    RunFrames(10);  // settle onto the floor first
    const float start = box.GetTransform().GetPosition().x;
    box.GetComponent<Rigidbody>()->SetVelocity({LaunchSpeed, 0, 0});
    // The default 300 frames are six seconds. The lowest combined friction in the cases, 0.16,
    // needs 5 / (0.16 * 9.81), about 3.2 s, to stop the box.
    RunFrames(frames);
    return box.GetTransform().GetPosition().x - start;
  }

  // A ball of radius 0.5 dropped from height (bottom above the floor); returns the top of its first
  // rebound, as the height of its bottom.
  float ReboundHeight(const PhysicsMaterial& ballMaterial, const PhysicsMaterial& floorMaterial,
                      float height) {
    MakeFloor().GetComponent<BoxCollider>()->SetMaterial(floorMaterial);
    GameObject& ball = MakeObject("Ball", {0, height + 0.5f, 0});
    ball.AddComponent<SphereCollider>().SetMaterial(ballMaterial);
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    body.SetAngularDrag(0);
    bool landed = false;
    float highest = 0;
    for (int frame = 0; frame < 200; ++frame) {
      scene.Frame(Step);
      const float bottom = ball.GetTransform().GetPosition().y - 0.5f;
      // The height counts only from the landing on; otherwise the drop height itself would be the
      // highest point.
      if (!landed && bottom < 0.05f) landed = true;
      if (landed) highest = std::max(highest, bottom);
      // Falling again after a real rebound means the top has been passed. The 0.05 threshold keeps
      // the loop from ending at the landing, when the ball may still be moving down. A ball that
      // does not bounce runs through all the frames and returns a value near 0.
      if (landed && body.GetVelocity().y < 0 && highest > 0.05f) break;
    }
    return highest;
  }
};

// The slide of a body launched at v against friction mu: v^2 / (2 mu g).
float ExpectedSlide(float friction) {
  // Friction 0.5 gives 25 / (2 * 0.5 * 9.81), about 2.55 m. Friction 0 would divide by zero, so it
  // needs a different check, such as the speed.
  return LaunchSpeed * LaunchSpeed / (2 * friction * Gravity);
}

struct SlideCase {
  std::string name;
  PhysicsMaterial box;
  PhysicsMaterial floor;
  // Worked out by hand rather than by the engine's combining rule, so that the test does not check
  // the rule against itself.
  float combinedFriction;
};

class SlideTest : public MaterialTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, BoxSlidesAsFarAsTheCombinedFrictionAllows) {
  const SlideCase& c = GetParam();
  const float slid = SlideDistance(c.box, c.floor);
  // Ten percent is narrow enough to tell the closest cases apart: friction 0.16 gives 7.2 to 8.8 m
  // and 0.2 gives 5.7 to 7.0 m.
  EXPECT_NEAR(slid, ExpectedSlide(c.combinedFriction), 0.1f * ExpectedSlide(c.combinedFriction));
}

// With frictions 0.2 and 0.8 the average is 0.5 and the product 0.16. Where the two sides name
// different modes, Minimum and Multiply win over the default average, and Maximum wins over
// Multiply. The mode is set on the box in some cases and on the floor in others.
INSTANTIATE_TEST_SUITE_P(
    Combine, SlideTest,
    ::testing::Values(
        // Two colliders left at the defaults slide as they did before materials existed.
        SlideCase{"Defaults", PhysicsMaterial{}, PhysicsMaterial{}, 0.25f},
        SlideCase{"Average", PhysicsMaterial{.Friction = 0.2f}, PhysicsMaterial{.Friction = 0.8f}, 0.5f},
        SlideCase{"Minimum", PhysicsMaterial{.Friction = 0.2f, .FrictionCombine = Combine::Minimum},
                  PhysicsMaterial{.Friction = 0.8f}, 0.2f},
        SlideCase{"Multiply", PhysicsMaterial{.Friction = 0.2f},
                  PhysicsMaterial{.Friction = 0.8f, .FrictionCombine = Combine::Multiply}, 0.16f},
        SlideCase{"Maximum", PhysicsMaterial{.Friction = 0.2f, .FrictionCombine = Combine::Maximum},
                  PhysicsMaterial{.Friction = 0.8f, .FrictionCombine = Combine::Multiply}, 0.8f}),
    [](const ::testing::TestParamInfo<SlideCase>& info) { return info.param.name; });

TEST_F(MaterialTest, TwoMaterialsSlideDifferentDistancesOnTheSameFloor) {
  GameObject& floor = MakeFloor();
  floor.GetComponent<BoxCollider>()->SetMaterial(PhysicsMaterial{.Friction = 0.5f});
  GameObject& slippery = MakeBox("Slippery", {0, 0.5f, -3}, {1, 1, 1}, true);
  GameObject& grippy = MakeBox("Grippy", {0, 0.5f, 3}, {1, 1, 1}, true);
  slippery.GetComponent<BoxCollider>()->SetMaterial(PhysicsMaterial{.Friction = 0.1f});
  grippy.GetComponent<BoxCollider>()->SetMaterial(PhysicsMaterial{.Friction = 0.9f});
  RunFrames(10);
  slippery.GetComponent<Rigidbody>()->SetVelocity({LaunchSpeed, 0, 0});
  grippy.GetComponent<Rigidbody>()->SetVelocity({LaunchSpeed, 0, 0});
  RunFrames(300);
  // The boxes start at x 0, so their position is the distance slid. The averages with the floor's
  // 0.5 are 0.3 and 0.7, which give about 4.2 m and 1.8 m.
  EXPECT_NEAR(slippery.GetTransform().GetPosition().x, ExpectedSlide(0.3f), 0.1f * ExpectedSlide(0.3f));
  EXPECT_NEAR(grippy.GetTransform().GetPosition().x, ExpectedSlide(0.7f), 0.1f * ExpectedSlide(0.7f));
}

TEST_F(MaterialTest, ChangingTheMaterialWhileSlidingTakesEffectAtOnce) {
  MakeFloor().GetComponent<BoxCollider>()->SetMaterial(PhysicsMaterial{.Friction = 0.25f});
  GameObject& box = MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, true);
  BoxCollider& collider = *box.GetComponent<BoxCollider>();
  // Averaged with the floor's 0.25, this gives the 0.125 used below.
  collider.SetMaterial(PhysicsMaterial{.Friction = 0});
  RunFrames(10);
  Rigidbody& body = *box.GetComponent<Rigidbody>();
  body.SetVelocity({LaunchSpeed, 0, 0});
  RunFrames(25);
  // Half a second at the combined friction 0.125 costs 0.6 m/s.
  EXPECT_NEAR(body.GetVelocity().x, LaunchSpeed - 0.125f * Gravity * 0.5f, 0.2f);
  // The second slide is predicted from the measured speed, so a small error in the first half
  // second does not carry over.
  const float speed = body.GetVelocity().x;
  const float switchedAt = box.GetTransform().GetPosition().x;
  // Maximum picks 0.6 over the floor's 0.25. From about 4.4 m/s the box then stops in some 0.75 s,
  // well within the 60 frames.
  collider.SetMaterial(PhysicsMaterial{.Friction = 0.6f, .FrictionCombine = Combine::Maximum});
  RunFrames(60);
  // At friction 0.6 it stops within v^2 / (2 * 0.6 g).
  const float stoppingDistance = speed * speed / (2 * 0.6f * Gravity);
  EXPECT_NEAR(box.GetTransform().GetPosition().x - switchedAt, stoppingDistance, 0.15f * stoppingDistance);
  EXPECT_NEAR(body.GetVelocity().x, 0, 0.15f);
}

TEST_F(MaterialTest, EachChildOfACompoundBodyTouchesWithItsOwnMaterial) {
  MakeFloor().GetComponent<BoxCollider>()->SetMaterial(PhysicsMaterial{.Friction = 0});
  GameObject& sled = MakeObject("Sled", {0, 0.25f, 0});
  // The upper block comes first in the body, so a mix-up of children would give the runner its grip.
  GameObject& block = MakeObject("Block", {0, 1, 0}, &sled);
  block.AddComponent<BoxCollider>().SetMaterial(PhysicsMaterial{.Friction = 1});
  // The runner fills y 0 to 0.5 and the block 0.5 to 1.5, so the runner alone touches the floor.
  GameObject& runner = MakeObject("Runner", {0, 0.25f, 0}, &sled);
  BoxCollider& runnerCollider = runner.AddComponent<BoxCollider>();
  runnerCollider.SetSize({1, 0.5f, 1});
  runnerCollider.SetMaterial(PhysicsMaterial{.Friction = 0});
  Rigidbody& body = sled.AddComponent<Rigidbody>();
  RunFrames(10);
  body.SetVelocity({LaunchSpeed, 0, 0});
  RunFrames(50);
  EXPECT_NEAR(body.GetVelocity().x, LaunchSpeed, 0.1f) << "the runner slides without friction";
  // The average with the frictionless floor is 0.5, which stops 5 m/s in about one second; the 100
  // frames are two.
  runnerCollider.SetMaterial(PhysicsMaterial{.Friction = 1});
  RunFrames(100);
  EXPECT_NEAR(body.GetVelocity().x, 0, 0.15f) << "and stops once it has grip";
}

struct BounceCase {
  std::string name;
  PhysicsMaterial ball;
  PhysicsMaterial floor;
  // Also worked out by hand: 0.9 and 0.5 average to 0.7.
  float combinedBounciness;
};

class BounceTest : public MaterialTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, BallReboundsToTheSquareOfTheBouncinessTimesTheDrop) {
  const BounceCase& c = GetParam();
  constexpr float Drop = 2;
  const float expected = c.combinedBounciness * c.combinedBounciness * Drop;
  // A bounciness of 0.7 should return 0.49 * 2 = 0.98 m. The tolerance is a share of the drop, not
  // of the expected height, because the dead ball expects 0 and would otherwise have no margin.
  EXPECT_NEAR(ReboundHeight(c.ball, c.floor, Drop), expected, 0.12f * Drop);
}

INSTANTIATE_TEST_SUITE_P(
    Combine, BounceTest,
    ::testing::Values(
        BounceCase{"Dead", PhysicsMaterial{}, PhysicsMaterial{}, 0},
        BounceCase{"Average", PhysicsMaterial{.Bounciness = 0.9f}, PhysicsMaterial{.Bounciness = 0.5f}, 0.7f},
        BounceCase{"Minimum", PhysicsMaterial{.Bounciness = 0.9f},
                   PhysicsMaterial{.Bounciness = 0.5f, .BounceCombine = Combine::Minimum}, 0.5f},
        BounceCase{"Maximum", PhysicsMaterial{.Bounciness = 0, .BounceCombine = Combine::Maximum},
                   PhysicsMaterial{.Bounciness = 0.8f}, 0.8f}),
    [](const ::testing::TestParamInfo<BounceCase>& info) { return info.param.name; });

TEST_F(MaterialTest, RollingFrictionStopsARollingBall) {
  MakeFloor();
  auto rollBall = [this](const std::string& name, float z, float rollingFriction) -> GameObject& {
    GameObject& ball = MakeObject(name, {0, 0.5f, z});
    PhysicsMaterial material;
    material.RollingFriction = rollingFriction;
    ball.AddComponent<SphereCollider>().SetMaterial(material);
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    // Angular drag would slow the spin as well, and the free ball is meant to lose next to
    // nothing.
    body.SetAngularDrag(0);
    body.SetVelocity({3, 0, 0});
    body.SetAngularVelocity({0, 0, -6});  // already rolling: v = omega * r
    return ball;
  };
  GameObject& free = rollBall("Free", -3, 0);
  GameObject& rough = rollBall("Rough", 3, 0.2f);
  // In these four seconds a ball that keeps its 3 m/s covers about 12 m, hence the bound of 10
  // below.
  RunFrames(200);
  const float freeDistance = free.GetTransform().GetPosition().x;
  const float roughDistance = rough.GetTransform().GetPosition().x;
  EXPECT_GT(freeDistance, 10) << "without rolling friction the ball rolls on at about 3 m/s";
  EXPECT_GT(roughDistance, 0.5f);
  // The rough ball must roll some way and yet fall clearly short of the free one; no exact
  // distance is predicted.
  EXPECT_LT(roughDistance, 0.6f * freeDistance);
  EXPECT_NEAR(rough.GetComponent<Rigidbody>()->GetVelocity().x, 0, 0.05f) << "it has stopped";
}

}  // namespace
}  // namespace physics_test
