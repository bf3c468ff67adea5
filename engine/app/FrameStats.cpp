/*
 * Each duration goes into a fixed histogram and a running count, sum and maximum. The summary
 * takes its mean and maximum from the running values and walks the histogram for percentiles.
 */
#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace engine::app {

namespace {
constexpr double BucketMilliseconds = 0.001;
constexpr std::size_t BucketCount = 100000;  // up to 100 ms
}  // namespace

FrameStats::FrameStats() : _buckets(BucketCount + 1, 0) {}

void FrameStats::Add(double milliseconds) {
  const double duration = std::max(milliseconds, 0.0);
  // Capped before the cast, so a 250 ms frame lands in the extra last bucket, index 100000.
  const auto bucket = static_cast<std::size_t>(std::min(duration / BucketMilliseconds, double(BucketCount)));
  ++_buckets[bucket];
  ++_count;
  _sum += duration;
  _max = std::max(_max, duration);
}

double FrameStats::Percentile(double percentile) const {
  // Needs at least one frame, which Summarise() ensures: five frames put p50 at rank ceil(2.5) =
  // 3.
  const auto rank = std::clamp<std::size_t>(
      static_cast<std::size_t>(std::ceil(percentile / 100.0 * static_cast<double>(_count))), 1, _count);
  std::size_t seen = 0;
  for (std::size_t bucket = 0; bucket < BucketCount; ++bucket) {
    seen += _buckets[bucket];
    // The middle of the bucket, but never past the longest frame seen.
    if (seen >= rank) return std::min((static_cast<double>(bucket) + 0.5) * BucketMilliseconds, _max);
  }
  return _max;
}

FrameStats::Summary FrameStats::Summarise() const {
  if (_count == 0) return {};
  Summary summary;
  summary.mean = _sum / static_cast<double>(_count);
  summary.p50 = Percentile(50);
  summary.p99 = Percentile(99);
  summary.max = _max;
  return summary;
}

}  // namespace engine::app
