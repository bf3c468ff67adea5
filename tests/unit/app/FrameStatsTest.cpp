/*
 * Feeds frame times in milliseconds to the statistics and checks the mean, percentiles and
 * maximum, including an empty run and out-of-range times.
 */
#include <gtest/gtest.h>

#include "engine/app/FrameStats.h"

namespace {

using engine::app::FrameStats;

TEST(FrameStatsTest, SummarisesNearestRankPercentilesToTheMicrosecond) {
  FrameStats stats;
  EXPECT_EQ(stats.Summarise().p99, 0) << "nothing recorded";
  for (int frame = 1; frame <= 100; ++frame) stats.Add(frame * 0.1);  // 0.1 ms .. 10 ms
  const FrameStats::Summary summary = stats.Summarise();
  EXPECT_EQ(stats.Count(), 100u);
  EXPECT_NEAR(summary.mean, 5.05, 1e-9);
  // Nearest rank takes the 50th of the 100 values, 5.0 ms, and the 99th, 9.9 ms.
  EXPECT_NEAR(summary.p50, 5.0, 0.001);
  EXPECT_NEAR(summary.p99, 9.9, 0.001);
  EXPECT_DOUBLE_EQ(summary.max, 10.0);
}

TEST(FrameStatsTest, FramesBeyondTheLastBucketCountAsTheLongest) {
  FrameStats stats;
  stats.Add(1);
  stats.Add(250);
  stats.Add(-3);  // a clock step back counts as an instant frame
  const FrameStats::Summary summary = stats.Summarise();
  EXPECT_DOUBLE_EQ(summary.max, 250);
  EXPECT_DOUBLE_EQ(summary.p99, 250);
  // Sorted, the frames are 0, 1 and 250, so the middle rank is 1 ms.
  EXPECT_NEAR(summary.p50, 1.0, 0.001);
}

}  // namespace
