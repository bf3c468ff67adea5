/*
 * Renders cubes that share one mesh, and floors they cast shadows on, then reads single pixels
 * back to check instancing, blending order and the reuse of the shadow map. The fixture builds a
 * new scene, render system and camera for a test, on a GL context shared by the suite. Tests place
 * objects, call DrawFrame and look up world points with At, which projects them through the
 * camera's current pose. The camera must therefore not move between drawing a frame and sampling
 * it.
 */
#include <gtest/gtest.h>

#include "OffscreenGlContext.h"

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSystem.h"

namespace {

using engine::Color;
using engine::Vector3;
using namespace engine::render;

constexpr int Width = 60;
constexpr int Height = 100;
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Grey{0.8f, 0.8f, 0.8f, 1};

// Surfaces sharing one mesh, which the renderer draws as instances of one batch: a camera at the
// origin looking along +Z over a blue background, full white ambient light unless a test lights it.
class InstancedDrawingGlTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    gl = std::make_unique<OffscreenGlContext>(Width, Height, "InstancedDrawing");
  }
  static void TearDownTestSuite() { gl.reset(); }

  void SetUp() override {
    // Must come before the context's renderer is used below.
    SKIP_WITHOUT_GL(gl);
    system = std::make_unique<RenderSystem>(scene, gl->Renderer());
    system->SetScreenSize(Width, Height);
    // Full ambient light shows a material's colour unchanged, so tests can compare pixels with it
    // directly.
    system->Settings().ambientColor = {1, 1, 1, 1};
    camera = &scene.CreateGameObject("camera").AddComponent<Camera>();
    camera->SetClearColor(Blue);
  }
  void TearDown() override { system.reset(); }

  engine::GameObject& AddCube(const Vector3& position, const Color& color) {
    auto& object = scene.CreateGameObject("cube");
    object.GetTransform().SetPosition(position);
    // The mesh is shared but each cube has its own material, so colour has to travel with the
    // instance.
    object.AddComponent<MeshRenderer>(cube, std::vector{std::make_shared<Material>("cube", color)});
    return object;
  }
  // Projects the point and drops the fraction to get a pixel. Nothing checks that it is on screen
  // or unobstructed, so callers must choose a point the camera sees.
  Color At(const Texture& frame, const Vector3& world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return frame.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  Texture DrawFrame() {
    scene.Frame(1.0f / 60);
    return gl->Renderer()->ReadLastFrame();
  }

  static inline std::unique_ptr<OffscreenGlContext> gl;
  engine::Scene scene;
  std::unique_ptr<RenderSystem> system;
  Camera* camera = nullptr;
  std::shared_ptr<Mesh> cube = std::make_shared<Mesh>(meshes::Box({1, 1, 1}));
};

void ExpectColor(const Color& actual, const Color& expected, const char* where) {
  EXPECT_NEAR(actual.r, expected.r, 0.05f) << where;
  EXPECT_NEAR(actual.g, expected.g, 0.05f) << where;
  EXPECT_NEAR(actual.b, expected.b, 0.05f) << where;
}

TEST_F(InstancedDrawingGlTest, EachInstanceKeepsItsOwnPlaceColourAndWinding) {
  AddCube({-1.2f, 0, 5}, Red);
  AddCube({0, 0, 5}, Green);
  // Mirrored: its faces wind the other way, and it must still show its outside.
  AddCube({1.2f, 0, 5}, Grey).GetTransform().SetLocalScale({-1, 1, 1});
  const Texture frame = DrawFrame();
  // The cubes have side 1 and are centred at z = 5, so the face towards the camera is at z = 4.5.
  ExpectColor(At(frame, {-1.2f, 0, 4.5f}), Red, "left");
  ExpectColor(At(frame, {0, 0, 4.5f}), Green, "middle");
  ExpectColor(At(frame, {1.2f, 0, 4.5f}), Grey, "mirrored right");
  // The cubes end at y = 0.5, so this point shows the background.
  ExpectColor(At(frame, {0, 1.5f, 4.5f}), Blue, "above");
}

TEST_F(InstancedDrawingGlTest, BlendedSurfacesAtOneDistanceDrawInSubmissionOrder) {
  // Enough draws that an unstable sort of the equal distances would shuffle them.
  constexpr int Layers = 40;
  for (int i = 0; i < Layers; ++i) AddCube({0, 0, 5}, {1, 0, 0, 0.99f});
  // At alpha 0.99 the top layer lets through a hundredth of what is below. Green drawn last gives
  // red near 0.01; any red cube drawn after it would leave green near 0.01.
  AddCube({0, 0, 5}, {0, 1, 0, 0.99f});
  const Texture frame = DrawFrame();
  const Color seen = At(frame, {0, 0, 4.5f});
  EXPECT_GT(seen.g, 0.9f) << "the last submitted is drawn last, over the rest";
  EXPECT_LT(seen.r, 0.1f);
}

TEST_F(InstancedDrawingGlTest, ACasterOutOfViewStillShadowsWhatTheCameraSees) {
  // The small z offset keeps the view direction from being exactly vertical, where looking at a
  // point leaves the camera's roll undefined.
  camera->GetTransform().SetPosition({0, 6, 0.01f});
  camera->GetTransform().LookAt({0, 0, 0});
  scene.CreateGameObject("floor").AddComponent<MeshRenderer>(
      std::make_shared<Mesh>(meshes::Plane(40, 40)), std::vector{std::make_shared<Material>("floor", Grey)});
  // Above the camera, out of its view, lit from the side so its shadow lands below the camera.
  AddCube({-8, 8, 0}, Red).GetTransform().SetLocalScale({2, 2, 2});
  // Dim ambient light leaves room for the directional light to make a visible difference between
  // lit and shadowed floor.
  system->Settings().ambientColor = {0.2f, 0.2f, 0.2f, 1};
  auto& light = scene.CreateGameObject("light");
  // The light travels along (1, -1, 0), so the cube at (-8, 8, 0) throws its shadow around the
  // origin.
  light.GetTransform().LookAt({1, -1, 0});
  light.AddComponent<Light>().SetColor({1, 1, 1, 1});
  ASSERT_LT(camera->WorldToScreenPoint({-8, 8, 0}).z, 0) << "the caster is behind the camera";

  // The same floor point without shadows gives the reference brightness, so the checks don't
  // depend on the exact lighting formula.
  system->Settings().shadows = false;
  const Color lit = At(DrawFrame(), {0, 0, 0});
  system->Settings().shadows = true;
  const Texture frame = DrawFrame();
  EXPECT_LT(At(frame, {0, 0, 0}).r, lit.r - 0.3f) << "in the shadow";
  // The scaled cube reaches 1 unit to either side in z, and the light has no z part, so the shadow
  // ends at z = 1, short of 1.6.
  EXPECT_NEAR(At(frame, {0, 0, 1.6f}).r, lit.r, 0.05f) << "beside the shadow";
}

TEST_F(InstancedDrawingGlTest, TheShadowMapIsRedrawnWhenACasterMovesOrChangesMesh) {
  camera->GetTransform().SetPosition({0, 8, 0.01f});
  camera->GetTransform().LookAt({0, 0, 0});
  scene.CreateGameObject("floor").AddComponent<MeshRenderer>(
      std::make_shared<Mesh>(meshes::Plane(20, 20)), std::vector{std::make_shared<Material>("floor", Grey)});
  engine::GameObject& caster = AddCube({-1.5f, 1, 0}, Red);
  system->Settings().ambientColor = {0.2f, 0.2f, 0.2f, 1};
  system->Settings().shadows = true;
  auto& light = scene.CreateGameObject("light");
  light.GetTransform().LookAt({0, -1, 1});
  light.AddComponent<Light>().SetColor({1, 1, 1, 1});
  // The light slants along +z, so the shadow falls on the floor beside its cube, in view.
  const Vector3 left(-1.5f, 0, 1.8f);
  const Vector3 right(1.5f, 0, 1.8f);

  const Texture before = DrawFrame();
  // Nothing but the caster's position changes, so a shadow map kept from the previous frame would
  // leave the shadow on the left.
  caster.GetTransform().SetPosition({1.5f, 1, 0});
  const Texture moved = DrawFrame();
  EXPECT_LT(At(before, left).r, At(before, right).r - 0.3f);
  EXPECT_LT(At(moved, right).r, At(moved, left).r - 0.3f) << "the shadow moved with the cube";

  // A small cube in its place casts a shadow that falls short of there.
  caster.GetComponent<MeshRenderer>()->SetMesh(std::make_shared<Mesh>(meshes::Box({0.1f, 0.1f, 0.1f})));
  // The 0.1 cube's shadow ends near z = 1.1, so both sample points at z = 1.8 are lit alike.
  const Texture reshaped = DrawFrame();
  EXPECT_NEAR(At(reshaped, right).r, At(reshaped, left).r, 0.05f);
}

TEST_F(InstancedDrawingGlTest, OneCasterMovingRedrawsItsShadowAndKeepsTheOthers) {
  camera->GetTransform().SetPosition({0, 10, 0.01f});
  camera->GetTransform().LookAt({0, 0, 0});
  scene.CreateGameObject("floor").AddComponent<MeshRenderer>(
      std::make_shared<Mesh>(meshes::Plane(20, 20)), std::vector{std::make_shared<Material>("floor", Grey)});
  // The outer two hold the light's view still while the middle one moves between them.
  AddCube({-3, 1, 0}, Red);
  AddCube({3, 1, 0}, Red);
  engine::GameObject& mover = AddCube({-1, 1, 0}, Red);
  system->Settings().ambientColor = {0.2f, 0.2f, 0.2f, 1};
  system->Settings().shadows = true;
  auto& light = scene.CreateGameObject("light");
  light.GetTransform().LookAt({0, -1, 1});
  light.AddComponent<Light>().SetColor({1, 1, 1, 1});
  // The shadows end at z = 2, so the floor at z = 4 is fully lit. This frame also draws the shadow
  // map before the move, which the next frame could wrongly reuse.
  const float lit = At(DrawFrame(), {0, 0, 4}).r;

  mover.GetTransform().SetPosition({1, 1, 0});
  const Texture frame = DrawFrame();
  EXPECT_LT(At(frame, {-3, 0, 1.8f}).r, lit - 0.3f) << "the still cube's shadow stays";
  EXPECT_LT(At(frame, {3, 0, 1.8f}).r, lit - 0.3f) << "the other still cube's shadow stays";
  EXPECT_LT(At(frame, {1, 0, 1.8f}).r, lit - 0.3f) << "the moved cube's shadow is where it went";
  // At its new place the cube shades x from 0.5 to 1.5, and the outer cubes start at 2.5 from the
  // centre, so x = -1 must be lit again.
  EXPECT_NEAR(At(frame, {-1, 0, 1.8f}).r, lit, 0.05f) << "and gone from where it was";
}

}  // namespace
