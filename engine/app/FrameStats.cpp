#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::app {

namespace {
double NearestRank(const std::vector<double>& sorted, double percentile) {
  const auto rank =
      static_cast<std::size_t>(std::ceil(percentile / 100.0 * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
}  // namespace

FrameStats::Summary FrameStats::Summarise() const {
  if (_samples.empty()) return {};
  std::vector<double> sorted = _samples;
  std::sort(sorted.begin(), sorted.end());
  Summary summary;
  summary.mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
  summary.p50 = NearestRank(sorted, 50);
  summary.p99 = NearestRank(sorted, 99);
  summary.max = sorted.back();
  return summary;
}

}  // namespace engine::app
