#pragma once

#include <vector>

namespace engine::app {

// Whole-frame durations of a run, summarised for the run report.
class FrameStats {
 public:
  struct Summary {
    double mean = 0, p50 = 0, p99 = 0, max = 0;
  };

  void Add(double milliseconds) { _samples.push_back(milliseconds); }
  std::size_t Count() const { return _samples.size(); }
  // Mean, nearest-rank percentiles and maximum; all zero when nothing was recorded.
  Summary Summarise() const;

 private:
  std::vector<double> _samples;
};

}  // namespace engine::app
