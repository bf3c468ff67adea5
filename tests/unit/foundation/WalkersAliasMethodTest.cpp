/*
 * Tests a weighted sampler that divides the range 0 to 1 into equal columns, one per item, each
 * with a threshold and an alias item. The tests compare the built tables, feed chosen draws to Get
 * to follow the lookup, and count many random draws against the weights.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Rng.h"
#include "game/Common/Utils/WalkersAliasMethod.h"

namespace {

using Brindle::Common::Utils::WalkersAliasMethod;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct TableCase {
  std::vector<float> weights;
  std::vector<float> probabilities;
  std::vector<std::int32_t> aliases;
};

// Each item is its own index, which lets the frequency test use a drawn item directly as a
// position in its counts.
std::vector<std::pair<float, int>> Indexed(const std::vector<float>& weights) {
  std::vector<std::pair<float, int>> pairs;
  for (std::size_t i = 0; i < weights.size(); ++i) pairs.emplace_back(weights[i], static_cast<int>(i));
  return pairs;
}

TEST(WalkersAliasMethodTest, BuildsTheAliasTables) {
  const TableCase cases[] = {
      // Scaled (0.75, 0.75, 1.5): both small columns borrow from the third.
      {{1, 1, 2}, {0.75f, 0.75f, 1}, {2, 2, 0}},
      // Scaled (0.5, 2.5, 1, 0): the second column gives so much that the third drops to small.
      {{1, 5, 2, 0}, {0.5f, 1, 0, 0}, {1, 0, 1, 2}},
      // Equal weights need no aliases.
      {{2, 2}, {1, 1}, {0, 0}},
      {{4}, {1}, {0}},
      // All-zero weights: every column keeps its own item.
      {{0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
  };
  for (const TableCase& c : cases) {
    const WalkersAliasMethod<int> sampler(Indexed(c.weights));
    // The comparison is exact, which works because thresholds such as 0.75 and 0.5 fit a float
    // without rounding. In the second case item 1 owns column 1, all of column 2 and half of
    // column 0: 2.5 of 4 columns, the 5/8 its weight asks for.
    EXPECT_THAT(sampler.ProbList(), ElementsAreArray(c.probabilities)) << ::testing::PrintToString(c.weights);
    EXPECT_THAT(sampler.AliasList(), ElementsAreArray(c.aliases)) << ::testing::PrintToString(c.weights);
  }
}

TEST(WalkersAliasMethodTest, ADrawKeepsTheColumnItemOnlyAboveItsThreshold) {
  // Weights (1, 1, 2): column 0 keeps item 0 when the draw's fraction within the column is above 0.25.
  const WalkersAliasMethod<std::string> sampler({{1.0f, "a"}, {1.0f, "b"}, {2.0f, "c"}});
  const struct {
    float draw;
    const char* expected;
  } cases[] = {
      {0.0f, "c"},  {0.05f, "c"}, {0.1f, "a"}, {0.3f, "a"},
      {0.35f, "c"}, {0.5f, "b"},  {0.7f, "c"}, {0.9f, "c"},
  };
  // Three columns scale a draw by 3: 0.05 becomes 0.15, in column 0 but below 0.25, so the alias
  // "c" comes out; 0.1 becomes 0.3 and keeps "a"; 0.35 becomes 1.05, just inside column 1, and
  // gives "c" again.
  for (const auto& c : cases) EXPECT_EQ(sampler.Get(c.draw), c.expected) << c.draw;
}

TEST(WalkersAliasMethodTest, DrawsAtOrBeyondTheEndsStayInsideTheTable) {
  const WalkersAliasMethod<int> sampler({{1.0f, 10}, {1.0f, 20}, {2.0f, 30}});
  EXPECT_EQ(sampler.Get(std::nextafter(1.0f, 0.0f)), 30);
  // Out of contract, but a generator that includes 1 must not read past the last column.
  EXPECT_EQ(sampler.Get(1.0f), 30);
  EXPECT_EQ(sampler.Get(7.0f), 30);
  // Item 30 is the last column's own item and also the alias of the other two, so this result
  // alone does not tell which column a negative draw lands in.
  EXPECT_EQ(sampler.Get(-0.5f), 30);
}

struct FrequencyCase {
  std::vector<float> weights;
  std::vector<double> frequencies;
};

TEST(WalkersAliasMethodTest, ItemsComeOutWithTheirWeightsShare) {
  const FrequencyCase cases[] = {
      {{1, 1, 2}, {0.25, 0.25, 0.5}},
      {{1, 5, 2, 0}, {0.125, 0.625, 0.25, 0}},
      {{0, 0, 0}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
      {{3}, {1}},
  };
  engine::Random::Seed(99);
  constexpr int Draws = 40000;
  for (const FrequencyCase& c : cases) {
    const WalkersAliasMethod<int> sampler(Indexed(c.weights));
    std::vector<int> counts(c.weights.size(), 0);
    for (int i = 0; i < Draws; ++i) ++counts[static_cast<std::size_t>(sampler.Get())];
    for (std::size_t i = 0; i < counts.size(); ++i) {
      // With 40000 draws the standard deviation of a share near one half is about 0.0025, so 0.015
      // leaves six of them for chance.
      EXPECT_NEAR(counts[i] / static_cast<double>(Draws), c.frequencies[i], 0.015)
          << ::testing::PrintToString(c.weights) << " item " << i;
    }
  }
}

TEST(WalkersAliasMethodTest, KeepsTheWeightListAndRejectsAnEmptyOne) {
  const WalkersAliasMethod<char> sampler({{0.5f, 'x'}, {1.5f, 'y'}});
  EXPECT_THAT(sampler.WeightList(), ElementsAre(std::pair(0.5f, 'x'), std::pair(1.5f, 'y')));
  EXPECT_THROW(WalkersAliasMethod<char>({}), std::invalid_argument);
}

}  // namespace
