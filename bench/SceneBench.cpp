/*
 * Times one scene frame with no objects and with 1000 that each move every update, setting both
 * beside a 60 Hz frame.
 */
#include <benchmark/benchmark.h>

#include "Comparison.h"
#include "engine/core/Scene.h"

namespace {

constexpr float Dt = 1.0f / 60.0f;

class Spinner : public engine::Component {
 protected:
  void Update() override {
    GetTransform().SetLocalPosition(GetTransform().GetLocalPosition() +
                                    engine::Vector3(0, GetTime().deltaTime(), 0));
  }
};

void BM_EmptySceneFrame(benchmark::State& state) {
  engine::Scene scene;
  for (auto _ : state) scene.Frame(Dt);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_SceneFrame1000UpdatingObjects(benchmark::State& state) {
  engine::Scene scene;
  // Objects are created before the timed loop, so only the frames are measured.
  for (int i = 0; i < 1000; ++i) scene.CreateGameObject("spinner").AddComponent<Spinner>();
  for (auto _ : state) scene.Frame(Dt);
}
BENCHMARK(BM_SceneFrame1000UpdatingObjects);

}  // namespace

// The closing 0 sets no goal; the ratio to the frame budget is only shown.
BENCH_BUDGET(BM_EmptySceneFrame, "60 Hz frame budget", FrameBudget60HzNanoseconds, 0);
BENCH_BUDGET(BM_SceneFrame1000UpdatingObjects, "60 Hz frame budget", FrameBudget60HzNanoseconds, 0);
