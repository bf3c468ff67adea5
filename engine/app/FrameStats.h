#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::app {

// Whole-frame durations of a run, summarised for the run report. Frames are counted in buckets of
// one microsecond up to 100 ms, so a run of any length takes the same memory.
class FrameStats {
 public:
  struct Summary {
    double mean = 0, p50 = 0, p99 = 0, max = 0;
  };

  FrameStats();
  void Add(double milliseconds);
  std::size_t Count() const { return _count; }
  // Mean and maximum exactly; nearest-rank percentiles to the microsecond (frames over 100 ms count as
  // the longest one); all zero when nothing was recorded.
  Summary Summarise() const;

 private:
  double Percentile(double percentile) const;

  std::vector<std::uint32_t> _buckets;
  std::size_t _count = 0;
  double _sum = 0;
  double _max = 0;
};

}  // namespace engine::app
