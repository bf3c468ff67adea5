/*
 * Starts coroutines on a Host component, steps the scene with a fixed time step and compares the
 * frame numbers the coroutines record in a Trace. A routine runs up to its first wait inside
 * StartRoutine and is resumed by later calls to Scene::Frame, so the expected numbers depend on
 * how many frames ran before the start. The tests cover the kinds of wait, the ways a routine
 * ends, and logged errors, which they collect through a temporary log sink.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

constexpr float Dt = 1.0f / 60.0f;

class Host : public engine::Component {};

struct Trace {
  std::vector<std::int64_t> frames;
};

// Routines take what they need by value (a pointer here), never by reference.
engine::Routine WaitSeconds(Trace* trace, const engine::Time* time, double seconds) {
  co_await engine::wait::Seconds(seconds);
  trace->frames.push_back(time->frameCount());
}

engine::Routine WaitUnscaled(Trace* trace, const engine::Time* time, double seconds) {
  co_await engine::wait::UnscaledSeconds(seconds);
  trace->frames.push_back(time->frameCount());
}

engine::Routine TickEveryFrame(Trace* trace, const engine::Time* time) {
  for (;;) {
    trace->frames.push_back(time->frameCount());
    co_await engine::wait::NextFrame();
  }
}

engine::Routine WaitFramesThenUntil(Trace* trace, const engine::Time* time, const bool* flag) {
  co_await engine::wait::Frames(3);
  trace->frames.push_back(time->frameCount());
  co_await engine::wait::Until([flag] { return *flag; });
  trace->frames.push_back(time->frameCount());
}

// The caller's handle is assigned only once StartRoutine returns, which is after the first step.
// The first wait is therefore needed before self can be used to stop this routine.
engine::Routine StopsItself(Trace* trace, engine::RoutineHandle* self) {
  trace->frames.push_back(1);
  co_await engine::wait::NextFrame();
  self->Stop();
  trace->frames.push_back(2);  // the current step still finishes
  co_await engine::wait::NextFrame();
  trace->frames.push_back(3);
}

engine::Routine Fails() {
  co_await engine::wait::NextFrame();
  throw std::runtime_error("routine broke");
}

class RoutineTest : public ::testing::Test {
 protected:
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(Dt);
  }

  // Declaration order matters here: object, host and time are all initialised from scene, so scene
  // must come first.
  engine::Scene scene;
  engine::GameObject& object = scene.CreateGameObject("host");
  Host& host = object.AddComponent<Host>();
  const engine::Time* time = &scene.GetTime();
  Trace trace;
};

TEST_F(RoutineTest, SecondsResolveAtFrameGranularity) {
  scene.Frame(Dt);
  // Started in frame 1. Half a second is 30 steps of 1/60, so the routine resumes in frame 31,
  // well within the 40 frames that follow.
  host.StartRoutine(WaitSeconds(&trace, time, 0.5));
  RunFrames(40);
  EXPECT_THAT(trace.frames, testing::ElementsAre(31));
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
  scene.Frame(Dt);
  host.StartRoutine(WaitSeconds(&trace, time, 0));
  EXPECT_TRUE(trace.frames.empty());
  RunFrames(1);
  EXPECT_THAT(trace.frames, testing::ElementsAre(2));
}

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStart) {
  auto handle = host.StartRoutine(TickEveryFrame(&trace, time));
  // No frame has run yet, so the entry made inside StartRoutine carries frame 0.
  EXPECT_THAT(trace.frames, testing::ElementsAre(0));
  RunFrames(3);
  EXPECT_THAT(trace.frames, testing::ElementsAre(0, 1, 2, 3));
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  RunFrames(2);
  EXPECT_EQ(trace.frames.size(), 4u);
}

TEST_F(RoutineTest, FramesAndUntil) {
  bool flag = false;
  scene.Frame(Dt);
  host.StartRoutine(WaitFramesThenUntil(&trace, time, &flag));
  // Three frames after frame 1 is frame 4. The flag is still false up to frame 6, so the second
  // entry appears in frame 7, the first one after the flag is set.
  RunFrames(5);
  EXPECT_THAT(trace.frames, testing::ElementsAre(4));
  flag = true;
  RunFrames(1);
  EXPECT_THAT(trace.frames, testing::ElementsAre(4, 7));
}

TEST_F(RoutineTest, StoppingItselfEndsAfterTheCurrentStep) {
  engine::RoutineHandle handle;
  handle = host.StartRoutine(StopsItself(&trace, &handle));
  // Frame 1 resumes the routine, which stops itself and still records 2. The wait after that is
  // not resumed, so 3 stays out of the trace.
  RunFrames(3);
  EXPECT_THAT(trace.frames, testing::ElementsAre(1, 2));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGood) {
  auto handle = host.StartRoutine(TickEveryFrame(&trace, time));
  RunFrames(1);
  object.SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  // Activating the object again does not revive the routine: the trace keeps the entry from the
  // start and the one from frame 1.
  object.SetActive(true);
  RunFrames(3);
  EXPECT_THAT(trace.frames, testing::ElementsAre(0, 1));
}

TEST_F(RoutineTest, RefusedOnAnInactiveObject) {
  std::vector<std::string> errors;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { errors.emplace_back(text); });
  object.SetActive(false);
  auto handle = host.StartRoutine(TickEveryFrame(&trace, time));
  // Puts the earlier sink back before the checks, because the temporary one writes into a local
  // vector that dies with this test.
  engine::Log::SetSink(previous);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(trace.frames.empty());
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopIt) {
  host.StartRoutine(TickEveryFrame(&trace, time));
  host.SetEnabled(false);
  RunFrames(2);
  EXPECT_THAT(trace.frames, testing::ElementsAre(0, 1, 2));
}

TEST_F(RoutineTest, DestroyingTheComponentEndsIt) {
  auto handle = host.StartRoutine(TickEveryFrame(&trace, time));
  scene.Destroy(host);
  RunFrames(3);
  EXPECT_FALSE(handle.IsRunning());
  // The entry for frame 1 shows that Destroy does not end the routine at once: it gets one more
  // step in the next frame before the component is gone.
  EXPECT_THAT(trace.frames, testing::ElementsAre(0, 1));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameSecondsButNotUnscaled) {
  Trace unscaled;
  scene.Frame(Dt);
  // A tenth of a second is six steps, so from frame 1 the unscaled wait ends in frame 7. The
  // scaled one makes no progress while the time scale is zero.
  host.StartRoutine(WaitSeconds(&trace, time, 0.1));
  host.StartRoutine(WaitUnscaled(&unscaled, time, 0.1));
  scene.GetTime().SetTimeScale(0);
  const float frozenAt = time->time();
  RunFrames(20);
  EXPECT_TRUE(trace.frames.empty());
  EXPECT_THAT(unscaled.frames, testing::ElementsAre(7));
  EXPECT_EQ(time->time(), frozenAt);
  EXPECT_GT(time->unscaledTime(), frozenAt);
  EXPECT_EQ(time->deltaTime(), 0.0f);
  scene.GetTime().SetTimeScale(1);
  // The scaled wait still needs its six steps, and seven frames leave one to spare.
  RunFrames(7);
  EXPECT_EQ(trace.frames.size(), 1u);
}

TEST_F(RoutineTest, OneFailingRoutineDoesNotSkipOthers) {
  std::vector<std::string> errors;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { errors.emplace_back(text); });
  auto failing = host.StartRoutine(Fails());
  host.StartRoutine(TickEveryFrame(&trace, time));
  RunFrames(2);
  engine::Log::SetSink(previous);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_THAT(trace.frames, testing::ElementsAre(0, 1, 2));
  // The exception ends only its own routine and reaches the log once, with its message, while the
  // other routine records each frame.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("routine broke"));
}

}  // namespace
