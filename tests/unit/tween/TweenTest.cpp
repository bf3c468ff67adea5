/*
 * Tests the life of a single tween: its timing, delay, loops, value types, ways of ending, and
 * what its callbacks may do. The runner advances tweens as the scene's frames run, so a test makes
 * a tween, runs a known number of 1/60 s frames and compares the value with the one expected at
 * that time. Several tests destroy objects or end tweens from inside a callback, when the runner
 * is in the middle of its list. The last two build their own scene to cover a runner that is
 * destroyed or absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "tests/unit/tween/TweenFixture.h"

namespace tween_test {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using namespace engine::tween;

class TweenTest : public TweenFixture {
 protected:
  // A linear float tween from value's current value to end.
  Tween TweenValue(float end, float duration) {
    // Linear, so the value after n frames is a simple share of the way.
    return To(
               scene, [this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }

  float value = 0;
};

TEST_F(TweenTest, MoveReachesItsTargetExactlyAtItsDurationAndCompletesOnce) {
  engine::Transform& box = scene.CreateGameObject("Box").GetTransform();
  box.SetPosition({1, 2, 3});
  const Vector3 target(4, -2, 7.5f);
  int completions = 0;
  const Tween move = Move(box, target, 1).OnComplete([&] { ++completions; });
  EXPECT_FLOAT_EQ(move.Duration(), 1);

  // Two frames short of the 60 that make a second. The three that follow leave one frame spare for
  // rounding in the summed time.
  RunFrames(58);
  EXPECT_TRUE(move.IsActive());
  EXPECT_NE(box.GetPosition(), target);
  EXPECT_EQ(completions, 0);

  RunFrames(3);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(box.GetPosition(), target);
  EXPECT_EQ(completions, 1);

  // Extra frames, to catch a second completion or a late write.
  RunFrames(30);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(box.GetPosition(), target);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreTakenWhenItEnds) {
  // -1 is not a possible scene time here, so a callback that did not run fails the checks below.
  float startedAt = -1, completedAt = -1;
  const Tween tween = TweenValue(10, 0.5f).SetDelay(0.5f).OnStart([&] { startedAt = Now(); }).OnComplete([&] {
    completedAt = Now();
  });
  // 0.17 s, still within the delay: the tween is active but not yet playing.
  RunFrames(10);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(value, 0);
  // Changed during the delay: the tween must start from here, not from 0.
  value = 4;
  // 45 frames in all, 0.75 s, of which the first 0.5 s were delay.
  RunFrames(35);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_NEAR(startedAt, 0.5f, OneFrame);
  // 0.75 s in: half way from 4 to 10.
  EXPECT_NEAR(value, 7, 0.01f);
  FramesUntil([&] { return !tween.IsActive(); });
  EXPECT_NEAR(completedAt, 1.0f, OneFrame);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  float scaled = 0, unscaled = 0;
  bool scaledCall = false, unscaledCall = false;
  // Set before the tweens are made, so the scaled ones see no time pass from the start.
  scene.GetTime().SetTimeScale(0);
  const Tween frozen = To(
      scene, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  const Tween running = To(
                            scene, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)
                            .SetUpdate(true);
  DelayedCall(scene, 0.25f, [&] { scaledCall = true; });
  DelayedCall(
      scene, 0.25f, [&] { unscaledCall = true; }, true);

  // 0.67 s of real frames, longer than both the 0.5 s tweens and the 0.25 s calls.
  RunFrames(40);
  EXPECT_EQ(scaled, 0);
  EXPECT_TRUE(frozen.IsActive());
  EXPECT_FALSE(scaledCall);
  EXPECT_EQ(unscaled, 1);
  EXPECT_FALSE(running.IsActive());
  EXPECT_TRUE(unscaledCall);

  // At half speed the 0.5 s tween takes a second of frames.
  scene.GetTime().SetTimeScale(0.5f);
  const int frames = FramesUntil([&] { return !frozen.IsActive(); });
  EXPECT_NEAR(frames, 60, 1);
  EXPECT_EQ(scaled, 1);
  EXPECT_TRUE(scaledCall);
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsDelay) {
  std::vector<float> calls;
  const Tween call = DelayedCall(scene, 0.5f, [&] { calls.push_back(Now()); });
  // 1.5 s is three times the delay, so a call that repeated would be counted more than once.
  RunFrames(90);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], 0.5f, OneFrame);
  EXPECT_FALSE(call.IsActive());
}

// One way of ending a tween, and whether it should jump to the end value and fire OnComplete or
// stay where it is.
struct KillCase {
  const char* name;
  void (*stop)(const Tween&);
  bool landsOnEnd;
};

const KillCase KillCases[] = {
    {"Kill", [](const Tween& t) { t.Kill(); }, false},
    {"KillComplete", [](const Tween& t) { t.Kill(true); }, true},
    {"Complete", [](const Tween& t) { t.Complete(); }, true},
};

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
  for (const KillCase& kill : KillCases) {
    SCOPED_TRACE(kill.name);
    // The case before leaves its last value here, and the tween takes its start from it.
    value = 0;
    int completions = 0;
    const Tween tween = TweenValue(10, 1).OnComplete([&] { ++completions; });
    // Half of the 60 frames, so a plain Kill leaves 5 of 10.
    RunFrames(30);
    kill.stop(tween);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, kill.landsOnEnd ? 10 : 5);
    EXPECT_EQ(completions, kill.landsOnEnd ? 1 : 0);
    RunFrames(60);
    EXPECT_FLOAT_EQ(value, kill.landsOnEnd ? 10 : 5);
    EXPECT_EQ(completions, kill.landsOnEnd ? 1 : 0);
    // A second kill of an ended tween does nothing.
    tween.Kill(true);
    EXPECT_EQ(completions, kill.landsOnEnd ? 1 : 0);
  }
}

TEST_F(TweenTest, CompletingDuringTheDelayStartsThenCompletes) {
  value = 2;
  std::vector<std::string> events;
  const Tween tween = TweenValue(10, 1)
                          .SetDelay(1)
                          .OnStart([&] { events.push_back("start at " + std::to_string(value)); })
                          .OnComplete([&] { events.push_back("complete"); });
  RunFrames(5);
  // Changed during the delay: OnStart must see 3, which shows that it fires after the delay is cut
  // short but before the value jumps to 10.
  value = 3;
  tween.Complete();
  EXPECT_EQ(events, (std::vector<std::string>{"start at " + std::to_string(3.0f), "complete"}));
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, ToDrivesEveryValueType) {
  int count = 0;
  Vector2 point(0, 0);
  Color color{0, 0, 0, 1};
  Quaternion turn(1, 0, 0, 0);
  To(
      scene, [&] { return count; }, [&](int v) { count = v; }, 10, 1)
      .SetEase(Ease::Linear);
  To(
      scene, [&] { return point; }, [&](Vector2 v) { point = v; }, Vector2(4, -8), 1)
      .SetEase(Ease::Linear);
  To(
      scene, [&] { return color; }, [&](Color c) { color = c; }, Color{1, 0.5f, 0.25f, 0.5f}, 1)
      .SetEase(Ease::Linear);
  // A turn this wide tells an even-rate slerp clearly apart from a straight blend.
  const Quaternion end = glm::angleAxis(glm::radians(170.0f), Vector3(0, 1, 0));
  To(
      scene, [&] { return turn; }, [&](Quaternion q) { turn = q; }, end, 1)
      .SetEase(Ease::Linear);

  RunFrames(15);  // a quarter of the way
  EXPECT_NEAR(point.x, 1, 1e-4f);
  EXPECT_NEAR(point.y, -2, 1e-4f);
  EXPECT_NEAR(color.r, 0.25f, 1e-4f);
  // Alpha runs down from 1 to 0.5, so a quarter of the way is 1 - 0.125 = 0.875.
  EXPECT_NEAR(color.a, 0.875f, 1e-4f);
  // Slerp turns at an even rate: a quarter of 170 degrees (a straight blend would give about 36).
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 42.5f, 0.1f);

  // 40 frames in all, and 10 * 40 / 60 = 6.67. Cutting off the fraction would give 6, so this
  // tells rounding from truncation.
  RunFrames(25);  // two thirds: 6.67 rounds to 7
  EXPECT_EQ(count, 7);

  RunFrames(25);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(point, Vector2(4, -8));
  EXPECT_EQ(color, (Color{1, 0.5f, 0.25f, 0.5f}));
  // Exact equality: the final value is the given end, not a result of interpolation.
  EXPECT_EQ(turn, end);
}

TEST_F(TweenTest, QuaternionTweenTakesTheShorterArc) {
  Quaternion turn(1, 0, 0, 0);
  // The same 90 degree turn written with the opposite sign must not go the long way round.
  const Quaternion end = -glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
  To(
      scene, [&] { return turn; }, [&](Quaternion q) { turn = q; }, end, 1)
      .SetEase(Ease::Linear);
  // Half way along the short arc is 45 degrees. The long way round covers 270 degrees in the other
  // direction and would stand at -135.
  RunFrames(30);
  ExpectSameRotation(turn, glm::angleAxis(glm::radians(45.0f), Vector3(0, 1, 0)));
}

TEST_F(TweenTest, LoopsRestartFromTheStartValues) {
  int starts = 0, completions = 0;
  const Tween tween =
      TweenValue(10, 1).SetLoops(3).OnStart([&] { ++starts; }).OnComplete([&] { ++completions; });
  // The duration covers all loops: 3 * 1 s.
  EXPECT_FLOAT_EQ(tween.Duration(), 3);
  // 1.5 s is the middle of the second loop. The value 5 shows that the loop began again from 0 and
  // not from the 10 where the first one ended.
  RunFrames(90);
  EXPECT_NEAR(value, 5, 0.01f);
  const int frames = FramesUntil([&] { return !tween.IsActive(); });
  EXPECT_NEAR(90 + frames, 180, 1);
  EXPECT_EQ(value, 10);
  // Start and completion belong to the whole tween, not to each loop.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompleted) {
  int completions = 0;
  const Tween tween = TweenValue(10, 0.5f).SetLoops(-1).OnComplete([&] { ++completions; });
  EXPECT_TRUE(std::isinf(tween.Duration()));
  RunFrames(615);  // 10.25 s: half way through a loop
  EXPECT_TRUE(tween.IsActive());
  // A wider tolerance than elsewhere: 615 frame times are added up by now, and the value moves by
  // 20 a second, so small timing errors show.
  EXPECT_NEAR(value, 5, 0.05f);
  // Completing is the way to bring an endless tween to its end value, here that of a single loop.
  tween.Complete();
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DestroyingTheTransformKillsItsTweensSilently) {
  engine::GameObject& box = scene.CreateGameObject("Box");
  int updatesAfterDestroy = 0, completions = 0;
  bool destroyed = false;
  const Tween move = Move(box.GetTransform(), {5, 0, 0}, 1)
                         .OnUpdate([&] { updatesAfterDestroy += destroyed ? 1 : 0; })
                         .OnComplete([&] { ++completions; });
  const Tween shake = ShakePosition(box.GetTransform(), 1, 1);
  RunFrames(10);
  scene.Destroy(box);
  RunFrames(1);  // the object goes at the end of this frame; its memory is freed
  destroyed = true;
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(shake.IsActive());
  RunFrames(60);
  move.Complete();  // must not touch the freed transform either
  EXPECT_EQ(updatesAfterDestroy, 0);
  EXPECT_EQ(completions, 0);
}

// Holds a value that a tween writes through a raw pointer.
class Gauge : public engine::Component {
 public:
  float level = 0;
};

TEST_F(TweenTest, SetTargetTiesAGenericTweenToAnObject) {
  engine::GameObject& owner = scene.CreateGameObject("Gauge");
  Gauge* gauge = &owner.AddComponent<Gauge>();
  int completions = 0;
  // The lambdas hold a bare pointer to the component, so SetTarget is the tween's only link to the
  // owner's life.
  const Tween fill =
      To(
          scene, [gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.0f, 1)
          .SetTarget(owner)
          .OnComplete([&] { ++completions; });
  RunFrames(10);
  // Read before the owner is destroyed, because the pointer dangles afterwards.
  EXPECT_GT(gauge->level, 0);
  scene.Destroy(owner);
  RunFrames(60);
  fill.Complete();
  EXPECT_FALSE(fill.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ATargetAlreadyGoneKillsTheTweenBeforeItRuns) {
  engine::GameObject& owner = scene.CreateGameObject("Gone");
  // Taken while the object lives. After the next frame it refers to an object that is gone, which
  // is the state under test.
  const engine::Ref<engine::Object> ref(owner);
  scene.Destroy(owner);
  RunFrames(1);
  bool started = false;
  const Tween tween = TweenValue(1, 1).SetTarget(ref).OnStart([&] { started = true; });
  RunFrames(5);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(started);
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, CallbacksMayKillOtherTweensEitherSideOfThemInTheList) {
  float before = 0, after = 0;
  bool beforeCompleted = false, afterCompleted = false;
  const Tween earlier = To(
                            scene, [&] { return before; }, [&](float v) { before = v; }, 1.0f, 1)
                            .OnComplete([&] { beforeCompleted = true; });
  // Declared empty so that the killer can capture it by reference. It is filled in after the
  // killer is made, which puts the three tweens in the order earlier, killer, later.
  Tween later;
  const Tween killer = TweenValue(1, 0.5f).OnUpdate([&] {
    // True from about 0.25 s onwards, so both kills are repeated on later updates and must then do
    // nothing.
    if (value > 0.5f) {
      earlier.Kill();
      later.Kill();
    }
  });
  later = To(
              scene, [&] { return after; }, [&](float v) { after = v; }, 1.0f, 1)
              .OnComplete([&] { afterCompleted = true; });
  RunFrames(120);
  // The killer itself must still run to its end after its neighbours have gone.
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(killer.IsActive());
  EXPECT_LT(before, 1);
  EXPECT_LT(after, 1);
  EXPECT_FALSE(beforeCompleted);
  EXPECT_FALSE(afterCompleted);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsOnTheNextFrame) {
  float follower = 0;
  Tween second;
  TweenValue(1, 0.1f).OnComplete([&] {
    second = To(
                 scene, [&] { return follower; }, [&](float v) { follower = v; }, 1.0f, 1)
                 .SetEase(Ease::Linear);
  });
  // Stops on the frame whose completion callback makes the second tween, which must not move
  // within that same frame.
  FramesUntil([&] { return second.IsActive(); });
  EXPECT_FALSE(second.IsPlaying());
  EXPECT_EQ(follower, 0);
  RunFrames(1);
  EXPECT_TRUE(second.IsPlaying());
  // One frame of a 1 s linear tween from 0 to 1 is 1/60. Being advanced in the frame of its
  // creation too would give twice that.
  EXPECT_NEAR(follower, FrameTime, 1e-5f);
}

TEST_F(TweenTest, ACallbackMayEndItsOwnTweenOrDestroyAnotherTweensObject) {
  engine::GameObject& box = scene.CreateGameObject("Box");
  const Tween move = Move(box.GetTransform(), {1, 0, 0}, 1);
  int completions = 0, updates = 0;
  // Captured by reference and assigned below, so the callback finds the finished handle.
  Tween self;
  self = TweenValue(1, 1)
             .OnUpdate([&] {
               ++updates;
               // Asks for the box to be destroyed and then ends the running tween, both from
               // within the update.
               scene.Destroy(box);
               self.Complete();
             })
             .OnComplete([&] { ++completions; });
  RunFrames(5);
  // Completing from inside the update must neither call it again nor let later frames do so.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, ACallbackMayReplaceItselfWhileRunning) {
  std::vector<int> calls;
  Tween tween;
  tween = TweenValue(1, 1).OnUpdate([&] {
    calls.push_back(1);
    // Replaces the very function that is running. The new one takes over on the next frame, so
    // three frames give 1, 2, 2.
    tween.OnUpdate([&] { calls.push_back(2); });
  });
  RunFrames(3);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndKillsOnlyItsTween) {
  std::vector<std::string> errors;
  // The sink writes to a local vector, so the earlier sink must be put back before an ASSERT can
  // leave the test.
  const engine::Log::Sink previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  float other = 0;
  const Tween failing = TweenValue(1, 1).OnUpdate([] { throw std::runtime_error("bad update"); });
  const Tween healthy = To(
      scene, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f);
  RunFrames(60);
  engine::Log::SetSink(previous);
  // Exactly one entry shows that the failed tween is not tried again on each later frame.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad update"), std::string::npos);
  EXPECT_FALSE(failing.IsActive());
  EXPECT_EQ(other, 1);
}

TEST_F(TweenTest, EndedTweensAreDroppedAndTheirCallbacksFreed) {
  // The callbacks share ownership of this value, so the weak pointer expires only when each of
  // them has been freed.
  auto captured = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = captured;
  {
    // The callbacks hold the tween's own handle: a cycle that only freeing them breaks.
    Tween tween = TweenValue(1, 0.25f);
    tween.OnUpdate([tween, captured] { ++*captured; }).OnComplete([tween, captured] {});
    DelayedCall(scene, 0.1f, [captured] {});
  }
  // Gives up the test's own share, leaving the callbacks as the only owners.
  captured.reset();
  // 0.5 s outlasts both the 0.25 s tween and the 0.1 s call, so the runner should have dropped
  // them.
  RunFrames(30);
  EXPECT_EQ(runner.Count(), 0u);
  EXPECT_TRUE(watch.expired());
}

TEST(TweenRunnerTest, DestroyingTheRunnerLeavesTheSceneRunningAndItsTweensInactive) {
  engine::Scene scene;
  // Held by pointer, unlike the fixture's runner, so that it can be destroyed while the scene
  // lives on.
  auto runner = std::make_unique<TweenRunner>(scene);
  float value = 0;
  const Tween tween = To(
      scene, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1);
  scene.Frame(1.0f / 60);
  // The value after one frame; with the runner gone, the next frame must leave it alone.
  const float reached = value;
  runner.reset();
  scene.Frame(1.0f / 60);
  EXPECT_EQ(value, reached);
  EXPECT_FALSE(tween.IsActive());
}

TEST(TweenRunnerTest, BuildersNeedARunnerOnTheScene) {
  engine::Scene scene;
  engine::Transform& box = scene.CreateGameObject("Box").GetTransform();
  // The builder itself throws, so a missing runner is noticed at once and not as a tween that
  // never moves.
  EXPECT_THROW(Move(box, {1, 0, 0}, 1), std::logic_error);
}

}  // namespace
}  // namespace tween_test
