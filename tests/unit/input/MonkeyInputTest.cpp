/*
 * Runs MonkeyInput on a bare Input until it finishes, records where and how often it presses, and
 * checks that equal seeds give equal runs.
 */
#include <gtest/gtest.h>

#include "engine/input/MonkeyInput.h"

namespace {

struct Trace {
  std::vector<engine::Vector2> presses;
  int releases = 0;
  int frames = 0;
};

Trace RunMonkey(std::uint64_t seed, int events) {
  engine::input::Input input;
  input.SetScreenSize(540, 960);
  engine::input::MonkeyInput monkey(seed, events);
  Trace trace;
  // The cap of 100000 frames ends the loop even if the monkey does not finish.
  while (!monkey.Finished() && trace.frames < 100000) {
    input.BeginFrame();
    monkey.Advance(input);
    if (input.GetPointerDown()) trace.presses.push_back(input.PointerPosition());
    if (input.GetPointerUp()) ++trace.releases;
    EXPECT_FALSE(input.GetPointerDown() && input.GetPointerUp())
        << "a press and a release never share a frame";
    const auto p = input.PointerPosition();
    // Checked in each frame, so the position must be on the screen before the first press too; the
    // upper edges are exclusive.
    EXPECT_TRUE(p.x >= 0 && p.x < 540 && p.y >= 0 && p.y < 960);
    ++trace.frames;
  }
  EXPECT_FALSE(input.GetPointer()) << "the last gesture was released";
  return trace;
}

TEST(MonkeyInputTest, SeededEventsAreRepeatableAndBalanced) {
  const Trace a = RunMonkey(5, 200), b = RunMonkey(5, 200), c = RunMonkey(6, 200);
  EXPECT_EQ(a.presses.size(), 200u);
  EXPECT_EQ(a.releases, 200);
  EXPECT_EQ(a.presses, b.presses);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_NE(a.presses, c.presses);
}

}  // namespace
