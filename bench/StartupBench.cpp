#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Comparison.h"
#include "ScratchDirectory.h"

namespace {

constexpr double StartGoalNanoseconds = 250e6;

// The wall time of whole launches on a fresh save, from exec to exit after the first frame: loading the
// master data, building the scene, one frame, and shutting down.
void ColdStart(benchmark::State& state, const std::string& display) {
  const std::filesystem::path game = GameExecutable();
  if (!std::filesystem::exists(game)) {
    state.SkipWithError(("no game executable at " + game.string() + " (build brindle-mart)").c_str());
    return;
  }
  for (auto _ : state) {
    const ScratchDirectory save;
    const auto start = std::chrono::steady_clock::now();
    ChildProcess child(game, {display, "--frames", "1", "--seed", "1", "--save-dir", save.Path().string()});
    const int exitCode = child.Wait();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (exitCode != 0) {
      state.SkipWithError(("the game exited with " + std::to_string(exitCode)).c_str());
      return;
    }
  }
}

BENCHMARK_CAPTURE(ColdStart, Headless, std::string("--headless"))
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdStart, Offscreen, std::string("--offscreen"))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

const ComparisonRegistrar headlessStart("ColdStart/Headless/iterations:5/manual_time", "250 ms start goal",
                                        1.0, StartGoalNanoseconds);
const ComparisonRegistrar offscreenStart("ColdStart/Offscreen/iterations:3/manual_time", "250 ms start goal",
                                         1.0, StartGoalNanoseconds);
// What drawing costs a start: the GL context, the programs and the first frame's draw, beside the
// same start without them.
const ComparisonRegistrar offscreenOverHeadless("ColdStart/Offscreen/iterations:3/manual_time",
                                                "ColdStart/Headless/iterations:5/manual_time", 0);

}  // namespace
