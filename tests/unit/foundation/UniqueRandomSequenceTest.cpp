/*
 * Checks that a sequence of a given length holds the numbers from 0 up to length - 1 once each, in
 * an order set by a seed. A seed passed to the constructor fixes the order by itself; without one
 * the order comes from engine::Random, which the test then seeds first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/core/Rng.h"
#include "game/Common/Utils/UniqueRandomSequence.h"

namespace {

using Brindle::Common::Utils::UniqueRandomSequence;
using ::testing::ElementsAre;

// Copies the sequence into a vector, which can be sorted, compared and printed by the matchers.
std::vector<std::int32_t> Values(const UniqueRandomSequence& sequence) {
  return {sequence.begin(), sequence.end()};
}

// Comparing the sorted copy with 0, 1, ... length - 1 catches repeats, gaps, values out of range
// and a wrong length at once: {0, 2, 2} fails against {0, 1, 2}.
bool IsPermutation(const UniqueRandomSequence& sequence, std::int32_t length) {
  std::vector<std::int32_t> sorted = Values(sequence);
  std::ranges::sort(sorted);
  std::vector<std::int32_t> expected(static_cast<std::size_t>(length));
  std::iota(expected.begin(), expected.end(), 0);
  return sorted == expected;
}

TEST(UniqueRandomSequenceTest, TheSameSeedGivesTheSamePermutation) {
  const UniqueRandomSequence first(10, 7), second(10, 7);
  EXPECT_EQ(Values(first), Values(second));
  EXPECT_TRUE(IsPermutation(first, 10));
  EXPECT_NE(Values(UniqueRandomSequence(10, 8)), Values(first));
}

// Object templates are chosen by this permutation per stage: a change of the generator would
// change every player's shop, so the numbers are pinned.
TEST(UniqueRandomSequenceTest, SeedSevenGivesThePinnedPermutation) {
  EXPECT_THAT(Values(UniqueRandomSequence(10, 7)), ElementsAre(3, 9, 6, 4, 0, 1, 2, 8, 7, 5));
}

TEST(UniqueRandomSequenceTest, ReadsAsAList) {
  const UniqueRandomSequence sequence(5, 3);
  ASSERT_EQ(sequence.size(), 5u);
  std::vector<std::int32_t> indexed;
  // Access by index must agree with the iterators that Values uses.
  for (std::size_t i = 0; i < sequence.size(); ++i) indexed.push_back(sequence[i]);
  EXPECT_EQ(indexed, Values(sequence));
}

TEST(UniqueRandomSequenceTest, LengthsAtTheEdges) {
  EXPECT_EQ(UniqueRandomSequence(0, 1).size(), 0u);
  EXPECT_THAT(Values(UniqueRandomSequence(1, 1)), ElementsAre(0));
  // A negative seed is accepted, while a negative length is refused with an exception.
  EXPECT_TRUE(IsPermutation(UniqueRandomSequence(200, -5), 200));
  EXPECT_THROW(UniqueRandomSequence(-1, 1), std::invalid_argument);
}

TEST(UniqueRandomSequenceTest, WithoutASeedTheRunsRandomSourceDecides) {
  engine::Random::Seed(42);
  const UniqueRandomSequence first(30);
  // Building the first sequence has advanced the source, so it is seeded again to repeat the same
  // draws.
  engine::Random::Seed(42);
  const UniqueRandomSequence second(30);
  EXPECT_EQ(Values(first), Values(second));
  EXPECT_TRUE(IsPermutation(first, 30));
  // The source moved on, so the next unseeded sequence is another one.
  EXPECT_NE(Values(UniqueRandomSequence(30)), Values(first));
}

}  // namespace
