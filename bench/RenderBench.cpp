#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Comparison.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderError.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlWindow.h"

namespace {

using engine::Vector3;
namespace render = engine::render;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr int ObjectCount = 300;
constexpr int GridColumns = 15;
constexpr float Spacing = 1.2f;
constexpr int WarmUpFrames = 5;

// 300 goods-like shapes on a textured floor under a shadow-casting sun, drawn offscreen at the
// default window size: one whole frame of the scene loop, GL drawing and presenting included.
// What changes from frame to frame: nothing (the renderer may keep the last frame's shadow map),
// one good sliding to and fro as goods on a belt do (its part of the map is drawn again), or the
// sun turning (the whole map is drawn again).
enum class Motion { None, OneGood, Sun };

void RunOffscreenFrames(benchmark::State& state, Motion motion) {
  std::unique_ptr<render::SdlWindow> window;
  std::unique_ptr<render::GlRenderer> renderer;
  try {
    window = std::make_unique<render::SdlWindow>(render::WindowMode::Offscreen, ScreenWidth, ScreenHeight,
                                                 "bench");
    renderer = std::make_unique<render::GlRenderer>(*window);
  } catch (const render::RenderError& e) {
    state.SkipWithError((std::string("no offscreen GL: ") + e.what()).c_str());
    return;
  }
  {
    engine::Scene scene;
    render::RenderSystem system(scene, renderer.get());
    system.SetScreenSize(ScreenWidth, ScreenHeight);
    system.Settings().shadows = true;
    system.Settings().ambientSource = render::AmbientSource::Gradient;

    auto& camera = scene.CreateGameObject("camera");
    camera.GetTransform().SetPosition({0, 14, -14});
    camera.GetTransform().LookAt({0, 0, 6});
    camera.AddComponent<render::Camera>();
    auto& sun = scene.CreateGameObject("sun");
    sun.GetTransform().LookAt({0.5f, -1, 0.4f});
    sun.AddComponent<render::Light>();

    auto floorMaterial = std::make_shared<render::Material>("floor");
    floorMaterial->SetTexture(render::textures::Tiles(128, 4, {0.9f, 0.9f, 0.85f, 1}, {0.6f, 0.6f, 0.6f, 1}));
    // Nothing lies under the floor, so, as a scene author would, it only receives shadows.
    scene.CreateGameObject("floor")
        .AddComponent<render::MeshRenderer>(std::make_shared<render::Mesh>(render::meshes::Plane(40, 40)),
                                            std::vector{floorMaterial})
        .SetCastsShadows(false);

    const std::shared_ptr<render::Mesh> shapes[] = {
        std::make_shared<render::Mesh>(render::meshes::Box({0.6f, 0.9f, 0.3f})),
        std::make_shared<render::Mesh>(render::meshes::Cylinder(0.3f, 0.8f, 16)),
        std::make_shared<render::Mesh>(render::meshes::Sphere(0.35f, 16, 8)),
        std::make_shared<render::Mesh>(render::meshes::RoundedBox({0.7f, 0.5f, 0.5f}, 0.1f, 3)),
    };
    engine::Transform* mover = nullptr;
    for (int i = 0; i < ObjectCount; ++i) {
      auto& object = scene.CreateGameObject("good");
      const float x = (static_cast<float>(i % GridColumns) - GridColumns / 2.0f) * Spacing;
      const float z = static_cast<float>(i / GridColumns) * Spacing;
      object.GetTransform().SetPosition({x, 0.5f, z});
      auto material = std::make_shared<render::Material>(
          "good", engine::Color{0.3f + 0.7f * static_cast<float>(i % 7) / 7, 0.5f,
                                0.9f - 0.1f * static_cast<float>(i % 5), 1});
      object.AddComponent<render::MeshRenderer>(shapes[i % 4], std::vector{material});
      if (i == ObjectCount / 2) mover = &object.GetTransform();
    }

    // Shader variants compile and textures upload in the first frames; measure the steady state.
    for (int i = 0; i < WarmUpFrames; ++i) scene.Frame(1.0f / 60);
    int frame = 0;
    for (auto _ : state) {
      const float swing = (frame++ % 2) ? -0.01f : 0.01f;
      if (motion == Motion::OneGood) {
        const Vector3 position = mover->GetPosition();
        mover->SetPosition({position.x + swing, position.y, position.z});
      } else if (motion == Motion::Sun) {
        sun.GetTransform().LookAt(sun.GetTransform().GetPosition() + Vector3(0.5f + swing, -1, 0.4f));
      }
      scene.Frame(1.0f / 60);
    }
  }
  renderer.reset();
  window.reset();
}

void BM_OffscreenFrame300Objects(benchmark::State& state) {
  RunOffscreenFrames(state, Motion::None);
}
BENCHMARK(BM_OffscreenFrame300Objects)->Unit(benchmark::kMillisecond);

void BM_OffscreenFrame300ObjectsOneMoving(benchmark::State& state) {
  RunOffscreenFrames(state, Motion::OneGood);
}
BENCHMARK(BM_OffscreenFrame300ObjectsOneMoving)->Unit(benchmark::kMillisecond);

void BM_OffscreenFrame300ObjectsSunTurning(benchmark::State& state) {
  RunOffscreenFrames(state, Motion::Sun);
}
BENCHMARK(BM_OffscreenFrame300ObjectsSunTurning)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_BUDGET(BM_OffscreenFrame300Objects, "60 Hz frame budget", FrameBudget60HzNanoseconds, 1.0);
BENCH_BUDGET(BM_OffscreenFrame300ObjectsOneMoving, "60 Hz frame budget", FrameBudget60HzNanoseconds, 1.0);
BENCH_BUDGET(BM_OffscreenFrame300ObjectsSunTurning, "60 Hz frame budget", FrameBudget60HzNanoseconds, 1.0);
