/*
 * Fixes the order in which a scene calls component hooks, frame phases and destruction.
 * RecorderComponents write to the fixture's journal while the tests advance the scene frame by
 * frame and compare the entries. Callbacks on the recorders change the scene in the middle of a
 * pass, where ordering is easiest to break. Other tests cover fixed steps, delays on game time and
 * components that throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr float Dt = 1.0f / 60.0f;

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the scene, whose teardown still writes to it
  engine::Scene scene;
};

TEST_F(LifecycleTest, HooksRunInFrameLoopOrder) {
  std::vector<std::string>& e = journal.entries;
  scene.AddFrameHook(engine::FramePhase::Input, [&](float) { e.push_back("Input"); });
  scene.AddFrameHook(engine::FramePhase::PhysicsStep, [&](float dt) {
    EXPECT_FLOAT_EQ(dt, 0.02f);
    e.push_back("PhysicsStep");
  });
  scene.AddFrameHook(engine::FramePhase::Tweens, [&](float) { e.push_back("Tweens"); });
  scene.AddFrameHook(engine::FramePhase::Ui, [&](float) { e.push_back("Ui"); });
  scene.AddFrameHook(engine::FramePhase::Render, [&](float) { e.push_back("Render"); });
  auto& object = scene.CreateGameObject("a");
  auto& recorder = object.AddComponent<RecorderComponent>(journal, "a");
  EXPECT_THAT(e, ElementsAre("a.Awake", "a.OnEnable"));
  journal.Clear();

  // 1/60 s is less than one fixed step: no FixedUpdate in the first frame, one in the second.
  scene.Frame(Dt);
  EXPECT_THAT(e, ElementsAre("Input", "a.Start", "a.Update", "Tweens", "a.LateUpdate", "Ui", "Render"));
  journal.Clear();
  scene.Destroy(recorder);
  scene.Frame(Dt);
  // Two frames add up to about 0.033 s, enough for one step of 0.02 s. The destroyed recorder
  // still goes through the whole frame and gets its last two hooks after Render.
  EXPECT_THAT(e, ElementsAre("Input", "a.FixedUpdate", "PhysicsStep", "a.Update", "Tweens", "a.LateUpdate",
                             "Ui", "Render", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
  auto& first = scene.CreateGameObject("first").AddComponent<RecorderComponent>(journal, "first");
  first.onUpdate = [&] {
    // The count is 1 during the first frame, so the late object is created once and not again in
    // the second.
    if (scene.GetTime().frameCount() == 1) {
      scene.CreateGameObject("late").AddComponent<RecorderComponent>(journal, "late");
    }
  };
  scene.Frame(Dt);
  scene.Frame(Dt);
  // Awake and OnEnable run inside AddComponent, but Start waits for the next frame. The fixed step
  // of that frame comes before the late Start, so the late component has no FixedUpdate entry.
  EXPECT_THAT(journal.entries,
              ElementsAre("first.Awake", "first.OnEnable", "first.Start", "first.Update", "late.Awake",
                          "late.OnEnable", "first.LateUpdate", "first.FixedUpdate", "late.Start",
                          "first.Update", "late.Update", "first.LateUpdate", "late.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndDisabledComponentsStayQuiet) {
  auto& parent = scene.CreateGameObject("parent");
  auto& child = scene.CreateGameObject("child", &parent.GetTransform());
  parent.SetActive(false);
  // The parent is inactive, so adding a component wakes nothing yet. The child's own flag stays
  // true; only its state in the hierarchy is false.
  child.AddComponent<RecorderComponent>(journal, "child");
  auto& disabled = child.AddComponent<RecorderComponent>(journal, "disabled");
  disabled.SetEnabled(false);
  scene.Frame(Dt);
  EXPECT_THAT(journal.entries, IsEmpty());
  EXPECT_TRUE(child.IsActiveSelf());
  EXPECT_FALSE(child.IsActiveInHierarchy());

  parent.SetActive(true);
  // Activation wakes the disabled component too, but its OnEnable is held back until it is enabled
  // itself.
  EXPECT_THAT(journal.entries, ElementsAre("child.Awake", "child.OnEnable", "disabled.Awake"));
  journal.Clear();
  parent.SetActive(false);
  parent.SetActive(true);
  // Awake happens once in a lifetime; switching the parent off and on repeats only the enable
  // hooks.
  EXPECT_THAT(journal.entries, ElementsAre("child.OnDisable", "child.OnEnable"));
  journal.Clear();
  disabled.SetEnabled(true);
  scene.Frame(Dt);
  // OnEnable comes straight from SetEnabled, and both Starts follow in the frame. The child has
  // not started before because no frame ran while it was active.
  EXPECT_THAT(journal.entries,
              ElementsAre("disabled.OnEnable", "child.Start", "disabled.Start", "child.Update",
                          "disabled.Update", "child.LateUpdate", "disabled.LateUpdate"));
}

// Components switched on and off by an earlier one's Update: an update pass still goes in scene order,
// reaches a later component switched on in time, skips one switched off, and visits none twice.
TEST_F(LifecycleTest, UpdatePassFollowsSceneOrderWhileComponentsComeAndGo) {
  const auto add = [&](const char* name) {
    return &scene.CreateGameObject(name).AddComponent<RecorderComponent>(journal, name);
  };
  RecorderComponent* a = add("a");
  RecorderComponent* b = add("b");
  add("c");
  RecorderComponent* d = add("d");
  RecorderComponent* e = add("e");
  scene.Frame(Dt);
  // Switched off before the second frame begins, d misses that frame's FixedUpdate but can still
  // join the update pass.
  d->SetEnabled(false);
  // When b updates, a has had its turn and is not visited again after its toggle. Further on, d is
  // switched on in time and updates, while e is skipped. The late object wakes at once but gets no
  // Update or LateUpdate in this frame.
  b->onUpdate = [&] {
    a->SetEnabled(false);
    a->SetEnabled(true);
    d->SetEnabled(true);
    e->GetGameObject().SetActive(false);
    scene.CreateGameObject("late").AddComponent<RecorderComponent>(journal, "late");
  };
  journal.Clear();
  scene.Frame(Dt);
  EXPECT_THAT(
      journal.entries,
      ElementsAre("a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "e.FixedUpdate", "a.Update", "b.Update",
                  "a.OnDisable", "a.OnEnable", "d.OnEnable", "e.OnDisable", "late.Awake", "late.OnEnable",
                  "c.Update", "d.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyWaitsForEndOfFrameAndTakesChildren) {
  auto& parent = scene.CreateGameObject("parent");
  auto& child = scene.CreateGameObject("child", &parent.GetTransform());
  child.AddComponent<RecorderComponent>(journal, "child");
  // A Ref compares equal to null once its object is destroyed, which lets the test watch objects
  // that a plain reference could no longer reach.
  engine::Ref<engine::GameObject> parentRef(parent), childRef(child);
  auto& killer = scene.CreateGameObject("killer").AddComponent<RecorderComponent>(journal, "killer");
  killer.onUpdate = [&] {
    scene.Destroy(parent);
    EXPECT_NE(parentRef, nullptr) << "destruction is deferred to the end of the frame";
  };
  scene.Frame(Dt);
  EXPECT_EQ(parentRef, nullptr);
  EXPECT_EQ(childRef, nullptr);
  EXPECT_EQ(scene.Find("child"), nullptr);
  // Only the killer remains: the child went along with its parent, though Destroy was called for
  // the parent alone.
  EXPECT_EQ(scene.ObjectCount(), 1u);
  EXPECT_THAT(journal.entries, testing::IsSupersetOf({"child.OnDisable", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
  auto& object = scene.CreateGameObject("doomed");
  engine::Ref<engine::GameObject> ref(object);
  scene.Destroy(object, 0.5f);
  int frames = 0;
  // 0.5 s at 1/60 s a frame is 30 frames. The limit of 100 keeps the loop from running on if the
  // object is never destroyed.
  while (ref != nullptr && frames < 100) {
    scene.Frame(Dt);
    ++frames;
  }
  EXPECT_EQ(frames, 30);

  auto& frozen = scene.CreateGameObject("frozen");
  engine::Ref<engine::GameObject> frozenRef(frozen);
  scene.Destroy(frozen, 0.1f);
  scene.GetTime().SetTimeScale(0);
  // At normal speed 0.1 s would pass in 6 frames; 60 frames at scale 0 add no game time.
  for (int i = 0; i < 60; ++i) scene.Frame(Dt);
  EXPECT_NE(frozenRef, nullptr) << "a delay on game time stands still at time scale 0";
}

TEST_F(LifecycleTest, OnDestroyMayDestroyAndCreateObjects) {
  auto& a = scene.CreateGameObject("a").AddComponent<RecorderComponent>(journal, "a");
  auto& b = scene.CreateGameObject("b");
  engine::Ref<engine::GameObject> bRef(b);
  // These changes come while the scene is already carrying out destructions. The object destroyed
  // here must go in the same frame, and the new one must survive it.
  a.onDestroy = [&] {
    scene.Destroy(b);
    scene.CreateGameObject("replacement");
  };
  scene.Destroy(a.GetGameObject());
  scene.Frame(Dt);
  EXPECT_EQ(bRef, nullptr);
  ASSERT_NE(scene.Find("replacement"), nullptr);
}

TEST_F(LifecycleTest, FailingComponentDoesNotStopTheOthers) {
  std::vector<std::string> errors;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { errors.emplace_back(text); });
  auto& failing = scene.CreateGameObject("failing").AddComponent<RecorderComponent>(journal, "failing");
  failing.onUpdate = [] { throw std::runtime_error("boom"); };
  scene.CreateGameObject("healthy").AddComponent<RecorderComponent>(journal, "healthy");
  scene.Frame(Dt);
  // The sink writes to a local vector, so the previous one is put back before that vector goes out
  // of scope.
  engine::Log::SetSink(previous);
  EXPECT_THAT(journal.entries, testing::Contains("healthy.Update"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("boom"));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndAreCapped) {
  int steps = 0;
  scene.AddFrameHook(engine::FramePhase::PhysicsStep, [&](float) { ++steps; });
  for (int i = 0; i < 60; ++i) scene.Frame(Dt);
  // 60 frames make one second of game time, and 1 / 0.02 = 50 steps.
  EXPECT_EQ(steps, 50);

  steps = 0;
  // Five seconds would call for 250 steps; the cap keeps one long frame from being followed by a
  // flood of physics work.
  scene.Frame(5.0f);
  EXPECT_EQ(steps, engine::Scene::MaxFixedStepsPerFrame);

  steps = 0;
  scene.GetTime().SetTimeScale(0);
  for (int i = 0; i < 10; ++i) scene.Frame(Dt);
  EXPECT_EQ(steps, 0);
}

TEST_F(LifecycleTest, SceneTeardownRunsOnDestroy) {
  {
    // The inner block ends this scene's life before the check. No frame ever ran, so there is no
    // Start entry, yet OnDisable and OnDestroy still arrive.
    engine::Scene local;
    local.CreateGameObject("x").AddComponent<RecorderComponent>(journal, "x");
  }
  EXPECT_THAT(journal.entries, ElementsAre("x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"));
}

}  // namespace
