#pragma once

#include <string>
#include <vector>

// A benchmark measured against its baseline in the same run, with the goal for their ratio.
// The baseline is another benchmark of the same run, or a fixed budget (such as one 60 Hz frame).
struct Comparison {
  std::string subject;
  std::string baseline;
  double maxRatio;  // 0: no goal, the ratio is informative
  double budgetNanoseconds = 0;
};

// Bench files declare their comparisons at static-initialisation time; Main prints them after the run.
std::vector<Comparison>& Comparisons();
// Figures that are not times (memory, counts), each a line with its baseline and goal, printed by Main
// after the comparisons.
std::vector<std::string>& FigureLines();

struct ComparisonRegistrar {
  ComparisonRegistrar(std::string subject, std::string baseline, double maxRatio,
                      double budgetNanoseconds = 0) {
    Comparisons().push_back({std::move(subject), std::move(baseline), maxRatio, budgetNanoseconds});
  }
};

#define BENCH_COMPARE(subject, baseline, maxRatio) \
  static const ComparisonRegistrar comparison_##subject##_registrar(#subject, #baseline, maxRatio)

#define BENCH_BUDGET(subject, budgetName, budgetNanoseconds, maxRatio)                              \
  static const ComparisonRegistrar comparison_##subject##_registrar(#subject, budgetName, maxRatio, \
                                                                    budgetNanoseconds)

constexpr double FrameBudget60HzNanoseconds = 1e9 / 60.0;
