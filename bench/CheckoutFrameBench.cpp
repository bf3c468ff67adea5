#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "BotGame.h"
#include "Comparison.h"
#include "game/MiniGames/MiniGameModuleTable.h"

namespace {

using engine::app::DisplayMode;

// Whatever kinds the checkout module plays.
const std::vector<Brindle::Enums::MiniGameStateType>& CheckoutKinds() {
  return Brindle::MiniGames::MiniGameModuleTable::Find(Brindle::Enums::MiniGameStateType::Scanning)->kinds;
}

// Each iteration plays the first checkout of a fresh game with the bot; its time is a statistic of the
// frames in play (logic, physics and, when not headless, rendering), not of the set-up around them.
void CheckoutFrame(benchmark::State& state, DisplayMode display, bool tail) {
  std::size_t frameCount = 0;
  for (auto _ : state) {
    BotGame game(display, true, 1);
    const std::vector<double> frames = game.PlayNextStage(CheckoutKinds());
    if (frames.empty()) {
      state.SkipWithError("the bot never reached the first checkout");
      return;
    }
    frameCount += frames.size();
    const double nanoseconds =
        tail ? Percentile(frames, 0.99)
             : std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    state.SetIterationTime(nanoseconds * 1e-9);
  }
  state.counters["framesInPlay"] =
      benchmark::Counter(static_cast<double>(frameCount), benchmark::Counter::kAvgIterations);
}

void BM_CheckoutFrameP99(benchmark::State& state) {
  CheckoutFrame(state, DisplayMode::Headless, true);
}
BENCHMARK(BM_CheckoutFrameP99)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

void BM_CheckoutFrameMean(benchmark::State& state) {
  CheckoutFrame(state, DisplayMode::Headless, false);
}
BENCHMARK(BM_CheckoutFrameMean)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

// The same stage drawn at 540x960 on Mesa's software renderer.
void BM_OffscreenCheckoutFrameMean(benchmark::State& state) {
  CheckoutFrame(state, DisplayMode::Offscreen, false);
}
BENCHMARK(BM_OffscreenCheckoutFrameMean)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The title of a returning player (stage 2), drawn offscreen; each iteration is one frame.
void BM_OffscreenTitleFrame(benchmark::State& state) {
  BotGame game(DisplayMode::Offscreen, false, 2);
  for (int frame = 0; frame < 30; ++frame) game.Frame();
  if (!game.OnTitle()) {
    state.SkipWithError("the game is not on the title");
    return;
  }
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_OffscreenTitleFrame)->Unit(benchmark::kMillisecond);

const ComparisonRegistrar checkoutTail("BM_CheckoutFrameP99/iterations:3/manual_time", "60 Hz frame budget",
                                       0.01, FrameBudget60HzNanoseconds);
const ComparisonRegistrar checkoutMean("BM_CheckoutFrameMean/iterations:3/manual_time", "60 Hz frame budget",
                                       0.01, FrameBudget60HzNanoseconds);
const ComparisonRegistrar offscreenCheckout("BM_OffscreenCheckoutFrameMean/iterations:1/manual_time",
                                            "60 Hz frame budget", 1.0, FrameBudget60HzNanoseconds);
const ComparisonRegistrar offscreenTitle("BM_OffscreenTitleFrame", "60 Hz frame budget", 1.0,
                                         FrameBudget60HzNanoseconds);

}  // namespace
