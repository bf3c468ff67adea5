#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "Comparison.h"
#include "ScratchDirectory.h"

namespace {

constexpr int Stages = 100;
// Headless play must run at least this many times faster than real time.
constexpr double RealTimeMultipleGoal = 300;
// A stage takes under half a minute of game time on average; a run still going at this many frames has
// met a stage the bot cannot finish, and ends rather than hang the bench.
constexpr int FrameCeiling = Stages * 90 * 60;
// A seed whose hundred stages the bot finishes: with many others it meets a collecting or gathering
// stage it never ends.
constexpr const char* Seed = "11";

// A headless bot plays 100 stages of a fresh game, through every mini-game kind the tables hold. The
// iteration time is wall time per second of game time, so the goal is a fixed budget of 1/300 s.
void BM_HeadlessAutoplayPerGameSecond(benchmark::State& state) {
  const std::filesystem::path game = GameExecutable();
  if (!std::filesystem::exists(game)) {
    state.SkipWithError(("no game executable at " + game.string() + " (build brindle-mart)").c_str());
    return;
  }
  double realTimeMultiple = 0;
  for (auto _ : state) {
    const ScratchDirectory save;
    const std::filesystem::path report = save.Path() / "report.json";
    ChildProcess child(game, {"--headless", "--autoplay", "--stages", std::to_string(Stages), "--seed", Seed,
                              "--frames", std::to_string(FrameCeiling), "--ads", "instant", "--save-dir",
                              (save.Path() / "save").string(), "--report", report.string()});
    if (const int exitCode = child.Wait(); exitCode != 0) {
      state.SkipWithError(("the game exited with " + std::to_string(exitCode)).c_str());
      return;
    }
    const nlohmann::json summary = nlohmann::json::parse(std::ifstream(report));
    const double gameSeconds = summary.at("gameSeconds").get<double>();
    const double wallSeconds = summary.at("wallSeconds").get<double>();
    const std::size_t finished = summary.at("stages").size();
    if (finished < static_cast<std::size_t>(Stages) || gameSeconds <= 0) {
      const std::string why = "the bot finished " + std::to_string(finished) + " of " +
                              std::to_string(Stages) + " stages within " + std::to_string(FrameCeiling) +
                              " frames; " + std::to_string(static_cast<int>(gameSeconds / wallSeconds)) +
                              "x real time over what it played";
      FigureLines().push_back("BM_HeadlessAutoplayPerGameSecond: " + why);
      state.SkipWithError(why.c_str());
      return;
    }
    realTimeMultiple = gameSeconds / wallSeconds;
    state.SetIterationTime(wallSeconds / gameSeconds);
  }
  state.counters["realTimeMultiple"] = realTimeMultiple;
}
BENCHMARK(BM_HeadlessAutoplayPerGameSecond)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

const ComparisonRegistrar throughput("BM_HeadlessAutoplayPerGameSecond/iterations:1/manual_time",
                                     "1/300 of a game second", 1.0, 1e9 / RealTimeMultipleGoal);

}  // namespace
