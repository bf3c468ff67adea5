#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ScratchDirectory.h"

namespace {

// A run that prints no stage for this long has stopped making progress.
constexpr std::chrono::seconds StallTimeout{120};
constexpr std::size_t Window = 100;

// 200 by default to keep the bench short; the soak script asks for 1000.
int StageCount() {
  const char* configured = std::getenv("BRINDLE_BENCH_MEMORY_STAGES");
  return configured ? std::max(2, std::atoi(configured)) : 200;
}

double MeanMiB(std::vector<long>::const_iterator first, std::vector<long>::const_iterator last) {
  return std::accumulate(first, last, 0.0) / static_cast<double>(last - first) / 1024.0;
}

// Peak resident set of N autoplayed headless stages, and the resident set over the first hundred stages
// beside the last hundred (sampled as each stage ends): growth between them would be a leak.
void BM_AutoplayMemory(benchmark::State& state) {
  const std::filesystem::path game = GameExecutable();
  if (!std::filesystem::exists(game)) {
    state.SkipWithError(("no game executable at " + game.string() + " (build brindle-mart)").c_str());
    return;
  }
  const int stages = StageCount();
  for (auto _ : state) {
    const ScratchDirectory save;
    const auto start = std::chrono::steady_clock::now();
    ChildProcess child(game, {"--headless", "--autoplay", "--stages", std::to_string(stages), "--seed", "5",
                              "--ads", "instant", "--save-dir", save.Path().string()});
    std::vector<long> residentAtStage;
    while (const auto line = child.ReadLine(StallTimeout)) {
      if (line->starts_with("stage ")) residentAtStage.push_back(child.ResidentKiB());
    }
    if (!child.OutputEnded()) {
      state.SkipWithError(("no stage ended for " + std::to_string(StallTimeout.count()) + " s after " +
                           std::to_string(residentAtStage.size()) + " stages")
                              .c_str());
      return;
    }
    const int exitCode = child.Wait();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (exitCode != 0 || residentAtStage.size() < static_cast<std::size_t>(stages)) {
      state.SkipWithError(("the run ended after " + std::to_string(residentAtStage.size()) + " of " +
                           std::to_string(stages) + " stages (exit " + std::to_string(exitCode) + ")")
                              .c_str());
      return;
    }
    const std::size_t window = std::min(Window, residentAtStage.size() / 2);
    const double firstMiB = MeanMiB(residentAtStage.begin(), residentAtStage.begin() + window);
    const double lastMiB = MeanMiB(residentAtStage.end() - window, residentAtStage.end());
    state.counters["stages"] = static_cast<double>(residentAtStage.size());
    state.counters["peakRssMiB"] = static_cast<double>(child.PeakResidentKiB()) / 1024.0;
    state.counters["firstHundredMiB"] = firstMiB;
    state.counters["lastHundredMiB"] = lastMiB;
    state.counters["growth"] = lastMiB / firstMiB;
  }
}
BENCHMARK(BM_AutoplayMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
