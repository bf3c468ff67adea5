/*
 * Runs the application for 60 headless frames and checks the order in which its parts act. A
 * Director component creates three objects in Start and then acts at chosen frames: it destroys
 * one, deactivates another that runs a routine, and stops game time while a tween is moving the
 * third. What it sees goes into a Timeline, which the test compares with the expected events once
 * the application is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/TransformTweens.h"
#include "support/TempDir.h"

namespace {

// Owned by the test and passed by reference, so the record outlives the application and its scene.
struct Timeline {
  std::vector<std::string> events;
  std::vector<std::int64_t> routineFrames;
};

// The loop has no exit of its own; it stops when the object that owns the routine is deactivated.
// The frame is recorded before the wait, so the frame of the start counts too.
engine::Routine TickUntilDeactivated(Timeline* timeline, const engine::Time* time) {
  for (;;) {
    timeline->routineFrames.push_back(time->frameCount());
    co_await engine::wait::NextFrame();
  }
}

// Drives the scenario of the whole loop from inside the scene, frame by frame.
class Director : public engine::Component {
 public:
  explicit Director(Timeline& timeline) : _timeline(timeline) {}

 protected:
  void Start() override {
    _timeline.events.push_back("Start@" + std::to_string(GetTime().frameCount()));
    _worker = &GetScene().CreateGameObject("worker");
    // A plain component is enough here: the worker needs one to start the routine on, so that the
    // routine belongs to the worker and not to the Director.
    _worker->AddComponent<engine::Component>();
    _doomed = &GetScene().CreateGameObject("doomed");
    // The Ref tells whether the object still exists; the raw pointer cannot, and is not used after
    // the Destroy call.
    _doomedRef = _doomed;
    _worker->GetComponent<engine::Component>()->StartRoutine(TickUntilDeactivated(&_timeline, &GetTime()));
    _mover = &GetScene().CreateGameObject("mover");
    engine::tween::Move(_mover->GetTransform(), {10, 0, 0}, 1.0f).SetEase(engine::tween::Ease::Linear);
  }

  void Update() override {
    const auto frame = GetTime().frameCount();
    if (_updates++ == 0) _timeline.events.push_back("FirstUpdate@" + std::to_string(frame));
    // Destruction is deferred: right after Destroy the Ref must still be set, and by the Update of
    // frame 6 it must be empty.
    if (frame == 5) {
      GetScene().Destroy(*_doomed);
      _timeline.events.push_back(_doomedRef ? "doomed alive in its frame" : "doomed gone too early");
    }
    if (frame == 6) _timeline.events.push_back(_doomedRef ? "doomed survived" : "doomed gone");
    if (frame == 10) _worker->SetActive(false);
    if (frame == 30) {
      GetScene().GetTime().SetTimeScale(0);  // takes effect from the next frame
      // The call must fire although game time stands still. It is expected in frame 44, the
      // fifteenth frame counting frame 30 itself, and 15 frames at 60 a second make 0.25 s.
      engine::tween::DelayedCall(
          GetScene(), 0.25f,
          [this] { _timeline.events.push_back("unscaled call@" + std::to_string(GetTime().frameCount())); },
          true);
    }
    // The reference values are taken one frame after the scale is set, since frame 30 still runs
    // at the old scale and may move the tween further.
    if (frame == 31) {
      _frozenX = _mover->GetTransform().GetPosition().x;
      _frozenTime = GetTime().time();
    }
    // This is the last frame of the run. The one-second linear tween was started in frame 1, so
    // without the freeze it would have moved on from frame 31.
    if (frame == 60) {
      _timeline.events.push_back(_mover->GetTransform().GetPosition().x == _frozenX ? "tween frozen"
                                                                                    : "tween moved");
      _timeline.events.push_back(GetTime().time() == _frozenTime ? "game time frozen" : "game time moved");
    }
  }

 private:
  Timeline& _timeline;
  engine::GameObject* _worker = nullptr;
  engine::GameObject* _doomed = nullptr;
  engine::GameObject* _mover = nullptr;
  engine::Ref<engine::GameObject> _doomedRef;
  float _frozenX = 0;
  float _frozenTime = 0;
  int _updates = 0;
};

TEST(HeadlessLoopTest, WholeLoopThroughTheApplication) {
  testsupport::TempDir dir;
  engine::app::ApplicationOptions options;
  options.saveDirectory = dir.Path();
  options.frames = 60;
  Timeline timeline;
  {
    engine::app::Application application(options);
    application.GetScene().CreateGameObject("director").AddComponent<Director>(timeline);
    ASSERT_EQ(application.Run(), 0);
    EXPECT_EQ(application.GetScene().GetTime().frameCount(), 60);
  }
  EXPECT_THAT(timeline.events,
              testing::ElementsAre("Start@1", "FirstUpdate@1", "doomed alive in its frame", "doomed gone",
                                   "unscaled call@44", "tween frozen", "game time frozen"));
  // The routine ran from Start until its object was deactivated in frame 10's Update.
  EXPECT_EQ(timeline.routineFrames.front(), 1);
  // Frame 10 is missing because the Director's Update deactivates the worker before the routine
  // would resume in that frame.
  EXPECT_EQ(timeline.routineFrames.back(), 9);
}

}  // namespace
