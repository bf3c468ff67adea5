/*
 * Runs the benchmarks, then sets their times against the comparisons registered in the shared
 * list. The reporter stores one time per benchmark name while the library prints its own table;
 * main looks up subjects and baselines there, prints each ratio, then the figure lines that
 * benchmarks added as they ran.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "Comparison.h"

// A function-local static is built on first use, so other files can append during static
// initialisation whatever order they initialise in.
std::vector<Comparison>& Comparisons() {
  static std::vector<Comparison> comparisons;
  return comparisons;
}

std::vector<std::string>& FigureLines() {
  static std::vector<std::string> lines;
  return lines;
}

namespace {

// Prints the usual console table and remembers each benchmark's time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregates and failed runs leave no entry, so main skips a comparison whose subject
      // failed.
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        // Converts from the run's own unit: 2.5 ms becomes 2.5 * 1e9 / 1e3 = 2,500,000 ns.
        nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                            benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                            benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
  }

  std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  int missed = 0;
  std::printf("\n%-44s %14s   %-36s %14s %9s  %s\n", "benchmark", "time", "baseline (same run)", "time",
              "ratio", "goal");
  for (const Comparison& c : Comparisons()) {
    const auto subject = reporter.nanoseconds.find(c.subject);
    const auto baseline = reporter.nanoseconds.find(c.baseline);
    if (subject == reporter.nanoseconds.end()) continue;
    // A positive budget replaces the baseline's time, and the baseline name is then only a label.
    if (c.budgetNanoseconds <= 0 && baseline == reporter.nanoseconds.end()) continue;
    const double baselineNs = c.budgetNanoseconds > 0 ? c.budgetNanoseconds : baseline->second;
    const double ratio = subject->second / baselineNs;
    // A maxRatio of 0 or less sets no goal: the row shows "-" and cannot count as missed.
    const bool met = c.maxRatio <= 0 || ratio <= c.maxRatio;
    missed += met ? 0 : 1;
    char goal[32] = "-";
    if (c.maxRatio > 0) std::snprintf(goal, sizeof goal, "<= %.2fx %s", c.maxRatio, met ? "met" : "MISSED");
    std::printf("%-44s %11.1f ns   %-36s %11.1f ns %8.3fx  %s\n", c.subject.c_str(), subject->second,
                c.baseline.c_str(), baselineNs, ratio, goal);
  }
  if (!FigureLines().empty()) std::printf("\n");
  for (const std::string& line : FigureLines()) std::printf("%s\n", line.c_str());
  if (missed > 0)
    std::printf("\n%d goal(s) missed in this run; shared machines are noisy, so run again before acting.\n",
                missed);
  return 0;
}
