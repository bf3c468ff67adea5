#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Comparison.h"
#include "ScratchDirectory.h"

namespace {

// A run that prints no stage for this long has stopped making progress.
constexpr std::chrono::seconds StallTimeout{120};
constexpr std::size_t Window = 100;
// The last hundred stages may hold at most this much more than the first hundred.
constexpr double GrowthGoal = 0.02;
// The throughput bench's seed, with which the bot goes furthest before a stage it cannot finish.
constexpr const char* Seed = "11";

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
    ChildProcess child(game, {"--headless", "--autoplay", "--stages", std::to_string(stages), "--seed", Seed,
                              "--ads", "instant", "--save-dir", save.Path().string()});
    std::vector<long> residentAtStage;
    while (const auto line = child.ReadLine(StallTimeout)) {
      if (line->starts_with("stage ")) residentAtStage.push_back(child.ResidentKiB());
    }
    const bool stalled = !child.OutputEnded();
    const int exitCode = stalled ? -1 : child.Wait();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const std::size_t ended = residentAtStage.size();
    if (ended < 2) {
      state.SkipWithError(("the run ended after " + std::to_string(ended) + " stages").c_str());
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
    const double growth = lastMiB / firstMiB - 1;
    char line[320];
    std::snprintf(line, sizeof line,
                  "BM_AutoplayMemory: resident set over the last %zu stages %.2f MiB, baseline the first %zu "
                  "(same run) %.2f MiB: growth %+.2f %%  goal <= %.0f %% %s",
                  window, lastMiB, window, firstMiB, growth * 100, GrowthGoal * 100,
                  growth <= GrowthGoal ? "met" : "MISSED");
    FigureLines().push_back(line);
    if (ended < static_cast<std::size_t>(stages)) {
      // The figures above still tell over what did end, but they are not the run that was asked for.
      const std::string why = "only " + std::to_string(ended) + " of " + std::to_string(stages) +
                              " stages ended (" +
                              (stalled ? "no stage ended for " + std::to_string(StallTimeout.count()) + " s"
                                       : "exit " + std::to_string(exitCode)) +
                              "): goal not established";
      FigureLines().push_back("BM_AutoplayMemory: " + why);
      state.SkipWithError(why.c_str());
      return;
    }
  }
}
BENCHMARK(BM_AutoplayMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
