/*
 * Checks what a render system gathers from a scene, by giving it a backend that keeps the frames
 * it is handed. One scene holds things that must be listed beside things that must be left out,
 * and a single scene frame produces the list. Further tests cover how the system registers itself
 * with the scene and how ambient light is mixed from the settings and a surface normal.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSystem.h"

namespace {

using engine::Color;
using engine::render::AmbientSource;
using engine::render::FrameView;
using engine::render::RenderSystem;

// Records the frames handed to it instead of drawing them.
class RecordingBackend : public engine::render::RenderBackend {
 public:
  // The copy keeps the lists, but their pointers still lead to the scene's components, so a
  // recorded frame is good only while those exist.
  void Draw(const FrameView& frame) override { frames.push_back(frame); }
  std::vector<FrameView> frames;
};

TEST(RenderSystemTest, GathersOnlyActiveEnabledThingsOncePerFrame) {
  engine::Scene scene;
  RecordingBackend backend;
  RenderSystem system(scene, &backend);
  auto mesh = std::make_shared<engine::render::Mesh>(engine::render::meshes::Box({1, 1, 1}));
  auto& shown = scene.CreateGameObject("shown").AddComponent<engine::render::MeshRenderer>(
      mesh, std::vector<std::shared_ptr<engine::render::Material>>{});
  auto& parent = scene.CreateGameObject("parent");
  auto& hidden = scene.CreateGameObject("hidden", &parent.GetTransform());
  hidden.AddComponent<engine::render::MeshRenderer>(mesh,
                                                    std::vector<std::shared_ptr<engine::render::Material>>{});
  // The child itself stays switched on; it must drop out because its parent is inactive.
  parent.SetActive(false);
  scene.CreateGameObject("meshless").AddComponent<engine::render::MeshRenderer>();
  // The cameras are created in the reverse of their depth order, so a list in creation order would
  // fail.
  auto& late = scene.CreateGameObject("late").AddComponent<engine::render::Camera>();
  late.SetDepth(5);
  auto& early = scene.CreateGameObject("early").AddComponent<engine::render::Camera>();
  early.SetDepth(-1);
  // The disabled light comes first, so taking the first light found without looking at its state
  // would fail.
  auto& off = scene.CreateGameObject("off").AddComponent<engine::render::Light>();
  off.SetEnabled(false);
  auto& on = scene.CreateGameObject("on").AddComponent<engine::render::Light>();
  scene.CreateGameObject("sparks").AddComponent<engine::render::ParticleSystem>();

  // The system is not called directly: the scene's frame makes it gather and draw, once.
  scene.Frame(1.0f / 60);
  ASSERT_EQ(backend.frames.size(), 1u);
  const FrameView& frame = backend.frames.front();
  EXPECT_EQ(frame.renderers, std::vector<const engine::render::MeshRenderer*>{&shown});
  EXPECT_EQ(frame.cameras, (std::vector<const engine::render::Camera*>{&early, &late}));
  EXPECT_EQ(frame.light, &on);
  EXPECT_EQ(frame.particleSystems.size(), 1u);
  // No screen size was set, so these are the defaults.
  EXPECT_EQ(frame.width, 540);
  EXPECT_EQ(frame.height, 960);
}

TEST(RenderSystemTest, ProvidesItselfUntilItGoes) {
  engine::Scene scene;
  {
    // The inner block ends the system's life before the scene's, so the scene can be asked
    // afterwards.
    RenderSystem system(scene);
    EXPECT_EQ(&RenderSystem::Of(scene), &system);
    // Zero and negative sizes are raised to 1, which keeps width over height defined.
    system.SetScreenSize(0, -5);
    EXPECT_EQ(system.ScreenWidth(), 1);
    EXPECT_EQ(system.ScreenHeight(), 1);
    scene.Frame(1.0f / 60);  // headless: nothing to draw with, nothing fails
  }
  // After the system is gone, TryLocate answers with null while Of throws.
  EXPECT_EQ(scene.TryLocate<RenderSystem>(), nullptr);
  EXPECT_THROW(RenderSystem::Of(scene), std::logic_error);
}

struct AmbientCase {
  AmbientSource source;
  engine::Vector3 normal;
  Color expected;
};

class AmbientTable : public testing::TestWithParam<AmbientCase> {};

TEST_P(AmbientTable, MixesTheSourceColoursByTheNormal) {
  engine::render::RenderSettings settings;
  settings.ambientSource = GetParam().source;
  settings.ambientColor = {0.1f, 0.1f, 0.1f, 1};
  // Sky, equator and ground each own one pure channel, so the result's blue, green and red read
  // directly as their weights.
  settings.skyColor = {0, 0, 1, 1};
  settings.equatorColor = {0, 1, 0, 1};
  settings.groundColor = {1, 0, 0, 1};
  const Color ambient = engine::render::AmbientFor(settings, GetParam().normal);
  EXPECT_NEAR(ambient.r, GetParam().expected.r, 1e-5f);
  EXPECT_NEAR(ambient.g, GetParam().expected.g, 1e-5f);
  EXPECT_NEAR(ambient.b, GetParam().expected.b, 1e-5f);
}

// Sky runs straight from ground to sky, so a sideways normal takes half of both. Gradient passes
// through the equator colour, so y = -0.5 takes half ground and half equator. That last normal is
// not of unit length: scaled to unit length it would give pure ground.
INSTANTIATE_TEST_SUITE_P(Sources, AmbientTable,
                         testing::Values(AmbientCase{AmbientSource::Flat, {0, 1, 0}, {0.1f, 0.1f, 0.1f, 1}},
                                         AmbientCase{AmbientSource::Flat, {0, -1, 0}, {0.1f, 0.1f, 0.1f, 1}},
                                         AmbientCase{AmbientSource::Sky, {0, 1, 0}, {0, 0, 1, 1}},
                                         AmbientCase{AmbientSource::Sky, {1, 0, 0}, {0.5f, 0, 0.5f, 1}},
                                         AmbientCase{AmbientSource::Sky, {0, -1, 0}, {1, 0, 0, 1}},
                                         AmbientCase{AmbientSource::Gradient, {0, 1, 0}, {0, 0, 1, 1}},
                                         AmbientCase{AmbientSource::Gradient, {1, 0, 0}, {0, 1, 0, 1}},
                                         AmbientCase{
                                             AmbientSource::Gradient, {0, -0.5f, 0}, {0.5f, 0.5f, 0, 1}}));

}  // namespace
