/*
 * Tests a camera behaviour that turns on drags, zooms on wheel or pinch, sways when idle and can
 * be sent to look at a point for a while. Each test injects input or calls LookAt, runs frames of
 * 1/60 s, and reads FoV and Direction, which holds pitch in x and yaw in y, in degrees. The
 * fixture builds a canvas with one touch area, a lens and the behaviour, and runs one frame before
 * the test body. Input is injected between frames, for the next scene frame to see.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSystem.h"
#include "game/Behaviours/Interior/ControllableCameraBehaviour.h"

namespace interior {
namespace {

using Brindle::Behaviours::ControllableCameraBehaviour;
using engine::Vector2;
using engine::Vector3;

constexpr float Tolerance = 1e-3f;
constexpr Vector3 StartDirection{10, 0, 0};
// The touch area is the upper half of the 540x960 screen.
constexpr Vector2 InArea{270, 700};
constexpr Vector2 OutOfArea{270, 200};

// A camera turned 10 degrees down, yaw within [-30, 30], pitch within [-10, 40], field of view 60
// within [30, 90], gains unscaled at 60 degrees, inertia halving each frame, and a sway of 10 degrees
// a second after 5 s without input.
class ControllableCameraBehaviourTest : public ::testing::Test {
 protected:
  ControllableCameraBehaviourTest() {
    scene.Provide(input);
    engine::GameObject& canvas = engine::ui::CreateUiObject(scene, "Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& area = *engine::ui::CreateUiObject(scene, "Area", &canvas.GetTransform())
                      .GetComponent<engine::ui::RectTransform>();
    area.SetAnchors({0, 0.5f}, {1, 1});
    area.SetOffsetMin({0, 0});
    area.SetOffsetMax({0, 0});

    engine::GameObject& object = scene.CreateGameObject("Camera");
    // This turn and the field of view of 60 make up the starting view, to which a visit and
    // enabling again return.
    object.GetTransform().SetLocalEulerAngles(StartDirection);
    lens = &object.AddComponent<engine::render::Camera>();
    lens->SetFieldOfView(60);
    camera = &object.AddComponent<ControllableCameraBehaviour>();
    camera->targetCamera = lens;
    camera->leftmostRotationY = -30;
    camera->rightmostRotationY = 30;
    camera->topmostRotationX = -10;
    camera->bottommostRotationX = 40;
    camera->rotationSensitivity = 60;
    camera->rotationInertiaDecay = 0.5f;
    camera->sensitivityCriterionFOV = 60;
    camera->minFOV = 30;
    camera->maxFOV = 90;
    camera->zoomPinchSensitivity = 0.1f;
    camera->automaticShakeSpeed = 10;
    camera->automaticShakeCooldownTime = 5;
    camera->touchableAreaRects = {&area};
    Frame();
  }
  // Members are destroyed in reverse order, input, ui and tweens before scene, so the objects are
  // destroyed here while those are still alive.
  ~ControllableCameraBehaviourTest() override { scene.DestroyAllNow(); }

  // BeginFrame comes after the scene's frame. The other way round, it would clear the edges and
  // the wheel total of what a test has just injected before the behaviour could read them.
  void Frame() {
    scene.Frame(1.0f / 60);
    input.BeginFrame();
  }
  void RunUntil(float seconds) {
    while (scene.GetTime().time() < seconds) Frame();
  }
  // Presses at from, then moves to each point, one frame each.
  void Drag(Vector2 from, const std::vector<Vector2>& path) {
    // The press has a frame of its own, so the first point of the path is already a move of a held
    // pointer.
    input.InjectPress(from);
    Frame();
    for (const Vector2& point : path) {
      input.InjectMove(point);
      Frame();
    }
  }
  void Release() {
    input.InjectRelease();
    Frame();
  }
  static void ExpectDirection(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
  }

  // Declared first because tweens and ui are built from it.
  engine::Scene scene;
  engine::tween::TweenRunner tweens{scene};
  engine::ui::UiSystem ui{scene};
  engine::input::Input input;
  engine::render::Camera* lens = nullptr;
  ControllableCameraBehaviour* camera = nullptr;
};

TEST_F(ControllableCameraBehaviourTest, ADragInTheAreaTurnsByTheSensitivityPerScreenHeight) {
  ExpectDirection(camera->Direction(), StartDirection);
  // A 96-pixel drag is a tenth of the screen height: 6 degrees at the criterion field of view.
  Drag(InArea, {InArea + Vector2(54, 96)});
  // Yaw goes against the drag: -54 / 960 x 60 = -3.375. The screen height scales both axes.
  ExpectDirection(camera->Direction(), {16, -3.375f, 0});
  // Zoomed in to half the field of view, the same drag turns half as far.
  lens->SetFieldOfView(30);
  input.InjectMove(InArea + Vector2(54, 192));
  Frame();
  // The pointer goes 96 pixels straight up from its last point: 6 x 30 / 60 = 3 more degrees of
  // pitch and no yaw.
  ExpectDirection(camera->Direction(), {19, -3.375f, 0});
}

TEST_F(ControllableCameraBehaviourTest, ADragThatStartsOutsideTheAreasDoesNothing) {
  RunUntil(1.2f);
  // The arguments are the point, the field of view, and the seconds to turn, hold and return. The
  // 115 lies above maxFOV, which limits zooming but not a visit.
  camera->LookAt(Vector3(10, 0, 10), 115, 0.1f, 2, 1);
  // Both moves end below y = 480, the lower edge of the area, so the pointer never enters it.
  Drag(OutOfArea, {OutOfArea + Vector2(100, 100), OutOfArea + Vector2(200, 200)});
  RunUntil(1.5f);
  EXPECT_FLOAT_EQ(camera->FoV(), 115) << "the visit goes on";
  const Vector3 facing = lens->GetTransform().Forward();
  EXPECT_LT(glm::length(facing - glm::normalize(Vector3(10, 0, 10))), 0.01f);
}

TEST_F(ControllableCameraBehaviourTest, ATouchInTheAreaCancelsTheVisit) {
  RunUntil(1.2f);
  camera->LookAt(Vector3(3, 0, 10), 115, 0.1f, 2, 1);
  // 0.2 s after LookAt the turn of 0.1 s is over and the view is being held. Without the press,
  // the return would begin near 3.3 s and the field of view would be well below 115 at 4 s.
  RunUntil(1.4f);
  const Vector3 during = camera->Direction();
  input.InjectPress(InArea);
  RunUntil(4);
  ExpectDirection(camera->Direction(), during);
  EXPECT_FLOAT_EQ(camera->FoV(), 115);
}

TEST_F(ControllableCameraBehaviourTest, DragsStopAtTheBounds) {
  // 2000 / 960 x 60 is 125 degrees on each axis, far past the bounds of 40 and 30.
  Drag(InArea, {InArea + Vector2(-2000, 2000)});
  ExpectDirection(camera->Direction(), {40, 30, 0});
  input.InjectMove(InArea + Vector2(2000, -6000));
  Frame();
  ExpectDirection(camera->Direction(), {-10, -30, 0});
}

TEST_F(ControllableCameraBehaviourTest, InertiaDecaysEveryFrameAndABoundStopsOnlyItsAxis) {
  // The last drag step is +6 pitch and -3.375 yaw.
  Drag(InArea, {InArea + Vector2(0, 0), InArea + Vector2(54, 96)});
  Release();
  // Each frame adds half the step before it: 3 and -1.6875 in the frame of the release, then 1.5
  // and -0.84375.
  ExpectDirection(camera->Direction(), {16 + 3, -3.375f - 1.6875f, 0});
  Frame();
  ExpectDirection(camera->Direction(), {16 + 4.5f, -3.375f - 2.53125f, 0});

  // From pitch 36, a step of 6 reaches the bound at 40: the pitch stays there, the yaw drifts on.
  camera->SetDirection({30, 0, 0});
  Drag(InArea, {InArea, InArea + Vector2(54, 96)});
  Release();
  // 30 + 6 + 3, so nothing of the earlier drift is left. The next pitch step of 1.5 would give
  // 40.5 and is cut to 40.
  ExpectDirection(camera->Direction(), {39, -3.375f - 1.6875f, 0});
  Frame();
  ExpectDirection(camera->Direction(), {40, -3.375f - 2.53125f, 0});
  Frame();
  ExpectDirection(camera->Direction(), {40, -3.375f - 2.953125f, 0});
}

TEST_F(ControllableCameraBehaviourTest, TheWheelZoomsByItsStepWithinTheBounds) {
  input.InjectWheel(1);
  Frame();
  EXPECT_FLOAT_EQ(camera->FoV(), 59);
  // One wheel unit is one degree here, and a positive one zooms in, so -5 gives 59 + 5 = 64.
  input.InjectWheel(-5);
  Frame();
  EXPECT_FLOAT_EQ(camera->FoV(), 64);
  input.InjectWheel(100);
  Frame();
  EXPECT_FLOAT_EQ(camera->FoV(), 30);
  input.InjectWheel(-100);
  Frame();
  EXPECT_FLOAT_EQ(camera->FoV(), 90);
}

TEST_F(ControllableCameraBehaviourTest, SpreadingTwoFingersZoomsInAndTheFingerLeftDoesNotTurn) {
  input.InjectTouchDown(1, {200, 700});
  input.InjectTouchDown(2, {300, 700});
  Frame();
  EXPECT_FLOAT_EQ(camera->FoV(), 60) << "the first frame only measures the fingers";
  input.InjectTouchMove(2, {400, 700});
  Frame();
  // 0.1 x 60 / 60 x (200 - 100) pixels.
  EXPECT_FLOAT_EQ(camera->FoV(), 50);
  input.InjectTouchUp(2);
  Frame();
  Frame();
  // The finger that is left moves 200 pixels within the area. Taken as a drag, that would pitch
  // the camera by about 10 degrees at this field of view.
  input.InjectTouchMove(1, {200, 900});
  Frame();
  ExpectDirection(camera->Direction(), StartDirection);
}

TEST_F(ControllableCameraBehaviourTest, IdleSwayStartsAfterTheCooldownAndTurnsAtTheBounds) {
  RunUntil(4.9f);
  ExpectDirection(camera->Direction(), StartDirection);
  RunUntil(6);
  // One second of sway at 10 degrees a second; the margin of 0.4 covers about two frames of 0.17.
  EXPECT_NEAR(camera->Direction().y, 10, 0.4f);
  float largest = -1000;
  float smallest = 1000;
  // From 5 s on, the yaw reaches 30 near 8 s and -30 near 14 s, so running to 20 s takes in both
  // turns.
  while (scene.GetTime().time() < 20) {
    Frame();
    largest = std::max(largest, camera->Direction().y);
    smallest = std::min(smallest, camera->Direction().y);
  }
  // The sway turns back only after passing a bound, so it may overshoot by up to one frame's step,
  // unlike a drag, which is cut to the bound.
  const float step = 10.0f / 60;
  EXPECT_GT(largest, 30);
  EXPECT_LE(largest, 30 + step + Tolerance);
  EXPECT_LT(smallest, -30);
  EXPECT_GE(smallest, -30 - step - Tolerance);
  EXPECT_NEAR(camera->Direction().x, StartDirection.x, Tolerance);
}

TEST_F(ControllableCameraBehaviourTest, AVisitIsIgnoredInTheFirstSecond) {
  camera->LookAt(Vector3(10, 0, 10), 115, 0.1f, 2, 1);
  // A visit that had started would have turned within 0.1 s and be holding at 115 by now.
  RunUntil(0.5f);
  ExpectDirection(camera->Direction(), StartDirection);
  EXPECT_FLOAT_EQ(camera->FoV(), 60);
}

TEST_F(ControllableCameraBehaviourTest, AVisitTurnsHoldsAndReturns) {
  RunUntil(1.2f);
  const float start = scene.GetTime().time();
  camera->LookAt(Vector3(10, 0, 10), 115, 0.1f, 2, 1);
  // The visit turns until 0.1 s, holds until 2.1 s and is back at 3.1 s. The checks are placed
  // just inside or after these limits.
  RunUntil(start + 0.15f);
  EXPECT_FLOAT_EQ(camera->FoV(), 115);
  EXPECT_LT(glm::length(lens->GetTransform().Forward() - glm::normalize(Vector3(10, 0, 10))), 0.01f);
  RunUntil(start + 2.05f);
  EXPECT_FLOAT_EQ(camera->FoV(), 115) << "held";
  RunUntil(start + 2.6f);
  EXPECT_GT(camera->FoV(), 60);
  EXPECT_LT(camera->FoV(), 115) << "returning";
  RunUntil(start + 3.2f);
  EXPECT_FLOAT_EQ(camera->FoV(), 60);
  ExpectDirection(camera->Direction(), StartDirection);
}

TEST_F(ControllableCameraBehaviourTest, EnablingAgainReturnsAtOnceToTheStartingView) {
  RunUntil(1.2f);
  Drag(InArea, {InArea + Vector2(0, 96)});
  Release();
  lens->SetFieldOfView(40);
  camera->SetEnabled(false);
  Frame();
  camera->SetEnabled(true);
  // No Frame runs before these checks, so the view has to be restored within SetEnabled.
  ExpectDirection(camera->Direction(), StartDirection);
  EXPECT_FLOAT_EQ(camera->FoV(), 60);
}

}  // namespace
}  // namespace interior
