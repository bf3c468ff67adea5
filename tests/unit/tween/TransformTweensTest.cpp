/*
 * Tests the builders that tween a Transform: moving, turning, scaling, looking at a point, jumping
 * and shaking. The subjects sit under a parent that is itself moved, turned and scaled, so a
 * builder that mixed up world and local space would miss its target. A table checks where each
 * simple tween ends, and the later tests follow jumps and shakes frame by frame. Shakes draw on
 * the engine's random numbers, so those tests set the seed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Rng.h"
#include "engine/tween/TransformTweens.h"
#include "tests/unit/tween/TweenFixture.h"

namespace tween_test {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using namespace engine::tween;

// Transforms under a moved, turned and scaled parent, so world and local values differ.
class TransformTweensTest : public TweenFixture {
 protected:
  TransformTweensTest() {
    parent.SetPosition({10, 0, -3});
    parent.SetRotation(glm::angleAxis(glm::radians(30.0f), glm::normalize(Vector3(1, 1, 0))));
    // The same factor on all axes, so the parent's scale does not skew the world rotations of its
    // children.
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({1, 1, 1});
  }

  Transform& parent = scene.CreateGameObject("Parent").GetTransform();
  // Must stay after parent, because members are initialised in the order they are declared.
  Transform& child = scene.CreateGameObject("Child", &parent).GetTransform();
};

// One builder and the check of its end state. The probe is a second transform under the same
// parent, used to work out an expected rotation.
struct EndCase {
  const char* name;
  std::function<Tween(Transform&)> start;
  std::function<void(Transform&, Transform& probe)> check;
};

const Vector3 Euler(20, 75, 10);
const Quaternion Turn = glm::angleAxis(glm::radians(120.0f), glm::normalize(Vector3(0, 1, 1)));

const EndCase EndCases[] = {
    {"Move",
     [](Transform& t) {
       return Move(t, {3, -4, 5}, 1);
     },
     [](Transform& t, Transform&) {
       // World positions pass through the parent's transform and pick up rounding, hence a
       // tolerance here and an exact comparison in the local case.
       ExpectNear(t.GetPosition(), {3, -4, 5});
     }},
    {"LocalMove",
     [](Transform& t) {
       return LocalMove(t, {3, -4, 5}, 1);
     },
     [](Transform& t, Transform&) { EXPECT_EQ(t.GetLocalPosition(), Vector3(3, -4, 5)); }},
    {"Rotate", [](Transform& t) { return Rotate(t, Turn, 1); },
     [](Transform& t, Transform&) { ExpectSameRotation(t.GetRotation(), Turn); }},
    {"RotateEuler", [](Transform& t) { return Rotate(t, Euler, 1); },
     [](Transform& t, Transform& probe) {
       // Sets the same angles directly on the probe, so the tween must agree with Transform's own
       // Euler convention and this test need not spell it out.
       probe.SetEulerAngles(Euler);
       ExpectSameRotation(t.GetRotation(), probe.GetRotation());
     }},
    {"LocalRotate", [](Transform& t) { return LocalRotate(t, Turn, 1); },
     [](Transform& t, Transform&) { ExpectSameRotation(t.GetLocalRotation(), Turn); }},
    {"LocalRotateEuler", [](Transform& t) { return LocalRotate(t, Euler, 1); },
     [](Transform& t, Transform& probe) {
       probe.SetLocalEulerAngles(Euler);
       ExpectSameRotation(t.GetLocalRotation(), probe.GetLocalRotation());
     }},
    {"LookAt",
     [](Transform& t) {
       return LookAt(t, {-6, 8, 2}, 1);
     },
     [](Transform& t, Transform&) {
       // The tween turns the transform without moving it, so its position at the end still gives
       // the right direction.
       ExpectNear(t.Forward(), glm::normalize(Vector3(-6, 8, 2) - t.GetPosition()));
       // Kept upright: the right axis stays level.
       EXPECT_NEAR(t.Right().y, 0, 1e-4f);
     }},
    {"Scale", [](Transform& t) { return Scale(t, Vector3(1, 2, 3), 1); },
     [](Transform& t, Transform&) { EXPECT_EQ(t.GetLocalScale(), Vector3(1, 2, 3)); }},
    {"ScaleUniform", [](Transform& t) { return Scale(t, 0.5f, 1); },
     [](Transform& t, Transform&) { EXPECT_EQ(t.GetLocalScale(), Vector3(0.5f)); }},
};

TEST_F(TransformTweensTest, EachTransformTweenEndsOnItsTarget) {
  for (const EndCase& end : EndCases) {
    SCOPED_TRACE(end.name);
    Transform& subject = scene.CreateGameObject(end.name, &parent).GetTransform();
    Transform& probe = scene.CreateGameObject("Probe", &parent).GetTransform();
    subject.SetLocalPosition({1, 1, 1});
    // This ease goes past the end before settling, so the case also shows that the tween comes
    // back exactly to its target.
    const Tween tween = end.start(subject).SetEase(Ease::OutBack);
    RunFrames(20);
    EXPECT_TRUE(tween.IsPlaying());
    const int frames = FramesUntil([&] { return !tween.IsActive(); });
    // The 20 frames already run plus the rest make up the 1 s duration at 60 Hz.
    EXPECT_NEAR(20 + frames, 60, 1);
    end.check(subject, probe);
  }
}

TEST_F(TransformTweensTest, LookAtAimsFromWhereItStandsWhenItStarts) {
  const Vector3 point(0, 0, 0);
  const Tween look = LookAt(child, point, 0.5f).SetDelay(0.5f);
  RunFrames(10);
  // Moved while the delay is still running. Seen from (4, 0, 0), the origin lies along -x; aiming
  // from the old position would give another direction.
  child.SetPosition({4, 0, 0});
  FramesUntil([&] { return !look.IsActive(); });
  ExpectNear(child.Forward(), Vector3(-1, 0, 0));
}

TEST_F(TransformTweensTest, JumpPeaksMidwayAndLandsOnTheTarget) {
  child.SetPosition({0, 1, 0});
  const Vector3 target(4, 1, 2);
  // Height 2, one hop, one second. With a linear ease, frame 30 is half way: x = 2, z = 1 and y =
  // 1 + 2 = 3.
  const Tween jump = Jump(child, target, 2, 1, 1).SetEase(Ease::Linear);
  float highest = 0;
  int highestFrame = 0;
  for (int frame = 1; jump.IsActive() && frame <= 120; ++frame) {
    RunFrames(1);
    if (child.GetPosition().y > highest) {
      highest = child.GetPosition().y;
      highestFrame = frame;
    }
    if (frame == 30) ExpectNear(child.GetPosition(), {2, 3, 1}, 1e-3f);
  }
  EXPECT_NEAR(highest, 3, 1e-3f);
  EXPECT_NEAR(highestFrame, 30, 1);
  ExpectNear(child.GetPosition(), target);
}

TEST_F(TransformTweensTest, JumpsAreEvenlySpacedWhateverTheEase) {
  child.SetPosition({0, 0, 0});
  // The last three numbers are height, hop count and total duration. The ease shapes only the way
  // across, so the hops keep their even timing.
  Jump(child, {6, 0, 0}, 1, 3, 1.2f);  // the default ease: fast across, slowing down
  std::vector<float> heights;
  for (int frame = 0; frame < 72; ++frame) {
    RunFrames(1);
    // The first entry is the height after frame 1, so frame n is found at index n - 1.
    heights.push_back(child.GetPosition().y);
  }
  // Three hops of 0.4 s (24 frames): peaks at frames 12, 36, 60 and back on the ground between.
  for (int peak : {12, 36, 60}) EXPECT_NEAR(heights[static_cast<std::size_t>(peak - 1)], 1, 0.01f) << peak;
  for (int ground : {24, 48}) EXPECT_NEAR(heights[static_cast<std::size_t>(ground - 1)], 0, 0.01f) << ground;
  ExpectNear(child.GetPosition(), {6, 0, 0});
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthFadesAndReturnsExactlyToTheStart) {
  // A fixed seed makes the offsets, and so the reach measured below, the same on every run.
  engine::Random::Seed(7);
  const Vector3 start = child.GetLocalPosition();
  const Vector3 strength(0.5f, 1, 0);
  // 12 shakes in a second; fading, the shakes of the last quarter are at most 3/11 of full strength.
  const Tween shake = ShakePosition(child, 1, strength, 12).SetEase(Ease::Linear);
  float earlyReach = 0, lateReach = 0;
  for (int frame = 1; shake.IsActive() && frame <= 120; ++frame) {
    RunFrames(1);
    const Vector3 offset = child.GetLocalPosition() - start;
    EXPECT_LE(std::abs(offset.x), strength.x + 1e-5f);
    EXPECT_LE(std::abs(offset.y), strength.y + 1e-5f);
    // No strength on z means no movement there at all, not merely a small one.
    EXPECT_EQ(offset.z, 0);
    // The first 15 frames are the first quarter of the second, and those after 45 the last. The
    // late bound is about 1.118 * 3 / 11 = 0.305.
    if (frame <= 15) earlyReach = std::max(earlyReach, glm::length(offset));
    if (frame > 45) lateReach = std::max(lateReach, glm::length(offset));
  }
  EXPECT_GT(earlyReach, 0.2f);
  EXPECT_LE(lateReach, glm::length(strength) * 3 / 11 + 1e-5f);
  // Compared exactly, since a small remainder would let an object drift when it is shaken again
  // and again.
  EXPECT_EQ(child.GetLocalPosition(), start);
}

TEST_F(TransformTweensTest, ShakeFollowsTheSeed) {
  // Records the position after each frame of one shake. Seed and position are both reset first, so
  // two runs differ only if their seeds do.
  auto shakePath = [this](std::uint64_t seed) {
    engine::Random::Seed(seed);
    child.SetLocalPosition({0, 0, 0});
    const Tween shake = ShakePosition(child, 0.5f, 1.0f);
    std::vector<Vector3> path;
    while (shake.IsActive()) {
      RunFrames(1);
      path.push_back(child.GetLocalPosition());
    }
    return path;
  };
  const std::vector<Vector3> first = shakePath(42);
  EXPECT_EQ(shakePath(42), first);
  EXPECT_NE(shakePath(43), first);
}

}  // namespace
}  // namespace tween_test
