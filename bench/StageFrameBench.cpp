#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BotGame.h"
#include "Comparison.h"
#include "game/MiniGames/MiniGameModuleTable.h"

namespace {

using Brindle::Enums::MiniGameStateType;
using engine::app::DisplayMode;

// Each iteration plays the first stage of the kind (past stage 1) in a fresh headless game with the bot;
// its time is the 99th percentile of the frames in play.
void StageFrameP99(benchmark::State& state, MiniGameStateType kind) {
  const std::optional<int> stage = BotGame(DisplayMode::Headless, false, 1).FirstStageOf(kind);
  if (!stage) {
    state.SkipWithError("the tables hold no stage of this kind");
    return;
  }
  std::size_t frameCount = 0;
  for (auto _ : state) {
    BotGame game(DisplayMode::Headless, true, *stage);
    const std::vector<double> frames = game.PlayNextStage({kind});
    if (frames.empty()) {
      state.SkipWithError("the bot never reached the stage");
      return;
    }
    frameCount += frames.size();
    state.SetIterationTime(Percentile(frames, 0.99) * 1e-9);
  }
  state.counters["stage"] = *stage;
  state.counters["framesInPlay"] =
      benchmark::Counter(static_cast<double>(frameCount), benchmark::Counter::kAvgIterations);
}

// The share of a 60 Hz frame each kind's 99th percentile may take: the same 1 % as checkout. Gathering's
// slowest frames are Bullet stepping its picture pushed into one pile, and that step alone is several
// times 1 %; its goal is against that bare step instead (GatheringPictureBench.cpp), this one only shown.
double FrameBudgetGoal(MiniGameStateType kind) {
  return kind == MiniGameStateType::Gathering ? 0 : 0.01;
}

// One benchmark per kind the module table plays.
const bool registered = [] {
  for (const auto& module : Brindle::MiniGames::MiniGameModuleTable::Modules()) {
    if (!module.canEndStage) continue;
    for (const MiniGameStateType kind : module.kinds) {
      const std::string name =
          "BM_StageFrameP99/" + std::string(Brindle::Enums::MiniGameStateName(kind).value_or("Unknown"));
      benchmark::RegisterBenchmark(name.c_str(), StageFrameP99, kind)
          ->UseManualTime()
          ->Iterations(3)
          ->Unit(benchmark::kMicrosecond);
      Comparisons().push_back({name + "/iterations:3/manual_time", "60 Hz frame budget",
                               FrameBudgetGoal(kind), FrameBudget60HzNanoseconds});
    }
  }
  return true;
}();

}  // namespace
