/*
 * Runs the sequence helpers on small inputs whose results are worked out by hand. Most tests need
 * no setup; those that depend on random choice share a fixture that reseeds engine::Random before
 * each test. Lists, views and single-pass streams stand beside the vectors, so a helper that
 * needed indexing or a second pass over its input would fail here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Rng.h"
#include "game/Extensions/EnumerableExtensions.h"

namespace {

using namespace Brindle::Extensions;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

using IntPair = std::pair<int, int>;

TEST(EnumerableExtensionsTest, ForEachVisitsInOrderWithIndices) {
  const std::list<std::string> words = {"a", "b", "c"};
  std::string plain, indexed;
  // The callback's parameter count decides the form: one parameter receives the element alone, two
  // receive the element and its index from 0.
  ForEach(words, [&](const std::string& word) { plain += word; });
  ForEach(words, [&](const std::string& word, int index) { indexed += word + std::to_string(index); });
  EXPECT_EQ(plain, "abc");
  EXPECT_EQ(indexed, "a0b1c2");
}

TEST(EnumerableExtensionsTest, FlattenConcatenatesInnerSequencesInOrder) {
  // The empty inner vector adds nothing to the result and must not end the walk before 3, 4 and 5.
  const std::vector<std::vector<int>> nested = {{1, 2}, {}, {3}, {4, 5}};
  EXPECT_THAT(Flatten(nested), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_TRUE(Flatten(std::vector<std::vector<int>>()).empty());
}

TEST(EnumerableExtensionsTest, IsUnanimousCases) {
  // Empty and single-element inputs count as unanimous, since no two elements differ. The odd
  // element sits last, first and in the middle; comparing just the two ends would wrongly accept
  // {1, 2, 1}.
  const struct {
    std::vector<int> values;
    bool expected;
  } cases[] = {
      {{}, true}, {{5}, true}, {{2, 2, 2}, true}, {{2, 2, 3}, false}, {{3, 2, 2}, false}, {{1, 2, 1}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUnanimous(c.values), c.expected) << ::testing::PrintToString(c.values);
  }
}

TEST(EnumerableExtensionsTest, IsUnanimousStopsReadingAtTheFirstDifferentElement) {
  const std::vector<int> values = {2, 2, 3, 4, 5};
  int reads = 0;
  // The view runs this lambda on each dereference, so reads counts fetches. The values 2, 2, 3
  // settle the answer at the third element: a count of 3 means that 4 and 5 stay unread and that
  // no element is fetched twice.
  auto counted = values | std::views::transform([&](int v) {
                   ++reads;
                   return v;
                 });
  EXPECT_FALSE(IsUnanimous(counted));
  EXPECT_EQ(reads, 3);
}

TEST(EnumerableExtensionsTest, ChunkByCutsConsecutiveChunksWithAShorterLastOne) {
  // Seven elements cut by 4 give 4 + 3. An exact division, as 4 by 2 below, must not leave an
  // empty chunk at the end, and a size above the length gives one chunk with everything.
  EXPECT_THAT(ChunkBy(std::vector<int>{1, 2, 3, 4, 5, 6, 7}, 4),
              ElementsAre(ElementsAre(1, 2, 3, 4), ElementsAre(5, 6, 7)));
  EXPECT_THAT(ChunkBy(std::vector<int>{1, 2, 3, 4}, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4)));
  EXPECT_THAT(ChunkBy(std::vector<int>{1, 2}, 5), ElementsAre(ElementsAre(1, 2)));
  EXPECT_TRUE(ChunkBy(std::vector<int>{}, 3).empty());
  // A chunk size of zero is refused by the call itself; the result need not be read for the
  // exception to appear.
  EXPECT_THROW(ChunkBy(std::vector<int>{1}, 0), std::invalid_argument);
}

TEST(EnumerableExtensionsTest, ZipStopsAtTheShorterSequence) {
  const std::vector<int> numbers = {1, 2, 3};
  const std::vector<std::string> letters = {"a", "b"};
  // Both argument orders are tried, so the longer sequence comes once first and once second.
  // Either way 3 has no partner and is dropped.
  EXPECT_THAT(Zip(numbers, letters),
              ElementsAre(std::pair(1, std::string("a")), std::pair(2, std::string("b"))));
  EXPECT_THAT(Zip(letters, numbers),
              ElementsAre(std::pair(std::string("a"), 1), std::pair(std::string("b"), 2)));
}

TEST(EnumerableExtensionsTest, CartesianProductRunsTheSecondSequenceForEachOfTheFirst) {
  const std::vector<int> numbers = {1, 2};
  const std::vector<char> letters = {'a', 'b'};
  EXPECT_THAT(CartesianProduct(numbers, letters),
              ElementsAre(std::pair(1, 'a'), std::pair(1, 'b'), std::pair(2, 'a'), std::pair(2, 'b')));
}

TEST(EnumerableExtensionsTest, CartesianProductReadsASinglePassSecondSequenceOnce) {
  std::istringstream input("7 8");
  // This view cannot be rewound, yet 7 and 8 are needed again for the 2. The helper has to keep
  // the values from its one pass; reading again would lose the last two pairs.
  auto onePass = std::views::istream<int>(input);
  EXPECT_THAT(CartesianProduct(std::vector<int>{1, 2}, onePass),
              ElementsAre(IntPair(1, 7), IntPair(1, 8), IntPair(2, 7), IntPair(2, 8)));
}

// Streams and generators can be read only once and end at a sentinel; every helper accepts them.
TEST(EnumerableExtensionsTest, SinglePassSequencesWork) {
  // The view refers to the stream and does not own it, so each input is a named local that
  // outlives its view.
  auto read = [](std::istringstream& input) { return std::views::istream<int>(input); };
  std::istringstream a("1 2 3"), b("4 5"), c("6 7 8"), d("9 9"), e("3 1 3"), f("5"), g("2 4");
  auto chunksA = read(a);
  EXPECT_THAT(ChunkBy(chunksA, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
  auto zipB = read(b);
  auto zipC = read(c);
  // The first stream has two values and the second three, so 8 stays without a partner.
  EXPECT_THAT(Zip(zipB, zipC), ElementsAre(IntPair(4, 6), IntPair(5, 7)));
  auto sameD = read(d);
  EXPECT_TRUE(IsUnanimous(sameD));
  auto setE = read(e);
  EXPECT_THAT(ToHashSet(setE), UnorderedElementsAre(1, 3));
  auto randomF = read(f);
  // With one element the draw can give nothing but 5, so this test needs no seed.
  EXPECT_EQ(GetRandom(randomF), 5);
  auto indexedG = read(g);
  EXPECT_THAT(ToIndexed(indexedG), ElementsAre(IntPair(2, 0), IntPair(4, 1)));
}

TEST(EnumerableExtensionsTest, ToIndexedPairsElementsWithTheirIndex) {
  EXPECT_THAT(ToIndexed(std::vector<std::string>{"x", "y"}),
              ElementsAre(std::pair(std::string("x"), 0), std::pair(std::string("y"), 1)));
}

TEST(EnumerableExtensionsTest, SetsHoldDistinctElements) {
  EXPECT_THAT(ToHashSet(std::vector<int>{3, 1, 3, 2, 1}), UnorderedElementsAre(1, 2, 3));
  // The result is a set difference: both copies of 2 go, and 9, which the first sequence lacks,
  // changes nothing.
  EXPECT_THAT(Except(std::vector<int>{1, 2, 2, 3, 4}, std::vector<int>{2, 4, 9}), UnorderedElementsAre(1, 3));
}

TEST(EnumerableExtensionsTest, MinByAndMaxByLetTheEarliestWinTies) {
  // 'b' and 'c' tie for the smallest key 1, 'a' and 'd' for the largest key 3. A comparison that
  // let an equal key replace the current best would give 'c' and 'd'.
  const std::vector<std::pair<char, double>> keyed = {{'a', 3}, {'b', 1}, {'c', 1}, {'d', 3}};
  auto key = [](const std::pair<char, double>& e) { return e.second; };
  EXPECT_EQ(MinBy(keyed, key).first, 'b');
  EXPECT_EQ(MaxBy(keyed, key).first, 'a');
  EXPECT_EQ(MinBy(std::vector<int>{4, -2, 7}, [](int v) { return v; }), -2);
  EXPECT_EQ(MaxBy(std::vector<int>{4, -2, 7}, [](int v) { return v; }), 7);
}

TEST(EnumerableExtensionsTest, MinByAndMaxByOfNothingRaiseTheFixedText) {
  const std::vector<int> empty;
  auto identity = [](int v) { return v; };
  // EXPECT_THROW would check the type but not the text, so the exception is caught by hand.
  // ADD_FAILURE reports a pick that returns normally, and an exception outside std::logic_error
  // escapes and fails the test.
  auto expectEmptyError = [](auto pick) {
    try {
      pick();
      ADD_FAILURE() << "an empty collection gave an element";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "Given collection is empty.");
    }
  };
  expectEmptyError([&] { return MinBy(empty, identity); });
  expectEmptyError([&] { return MaxBy(empty, identity); });
}

TEST(EnumerableExtensionsTest, IndexOfFindsTheFirstEqualElementOrMinusOne) {
  const std::vector<std::string> words = {"a", "b", "a"};
  EXPECT_EQ(IndexOf(words, std::string("a")), 0);
  EXPECT_EQ(IndexOf(words, std::string("b")), 1);
  EXPECT_EQ(IndexOf(words, std::string("z")), -1);
  EXPECT_EQ(IndexOf(std::vector<int>{}, 1), -1);
}

// The random helpers draw from the run's one source; each test seeds it so that it is repeatable.
class RandomExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random::Seed(2024); }
  const std::vector<int> numbers = {10, 20, 30, 40, 50, 60, 70, 80};
};

TEST_F(RandomExtensionsTest, RandomizeIsAPermutationThatFollowsTheSeed) {
  const std::vector<int> first = Randomize(numbers);
  EXPECT_THAT(first, UnorderedElementsAreArray(numbers));
  // A shuffle of eight elements can leave them in place, once in 40320 orders. The fixed seed
  // makes the outcome the same on each run, so this check does not fail by chance.
  EXPECT_NE(first, numbers);
  // The first shuffle has advanced the source; without seeding again the second would continue
  // from there and give another order.
  engine::Random::Seed(2024);
  EXPECT_EQ(Randomize(numbers), first);
}

TEST_F(RandomExtensionsTest, GetRandomReachesEveryElementAndNothingElse) {
  std::map<int, int> seen;
  // 800 draws over 8 values give about 100 each. Requiring more than 50 leaves wide room for
  // chance but still catches an element that is rarely reached.
  for (int i = 0; i < 800; ++i) ++seen[GetRandom(numbers)];
  EXPECT_EQ(seen.size(), numbers.size());
  for (const auto& [value, count] : seen) {
    EXPECT_NE(std::ranges::find(numbers, value), numbers.end());
    EXPECT_GT(count, 50) << value;
  }
  // A sequence without indexed access is read into a list first.
  const std::list<int> single = {5};
  EXPECT_EQ(GetRandom(single), 5);
  EXPECT_THROW(GetRandom(std::vector<int>{}), std::out_of_range);
}

TEST_F(RandomExtensionsTest, GetRandomCountGivesDistinctElements) {
  const std::vector<int> three = GetRandom(numbers, 3);
  EXPECT_EQ(three.size(), 3u);
  // The set drops repeats, so it keeps the size 3 only if the three picks differ.
  EXPECT_EQ(ToHashSet(three).size(), 3u);
  for (int value : three) EXPECT_NE(std::ranges::find(numbers, value), numbers.end());
  // Asking for more than there is gives every element once.
  EXPECT_THAT(GetRandom(numbers, 20), UnorderedElementsAreArray(numbers));
  // A count of zero or an empty source gives an empty list, whereas the form without a count
  // throws on an empty source.
  EXPECT_TRUE(GetRandom(numbers, 0).empty());
  EXPECT_TRUE(GetRandom(std::vector<int>{}, 2).empty());
}

TEST_F(RandomExtensionsTest, DefaultsAndTriesOnEmptySequences) {
  EXPECT_EQ(GetRandomOrDefault(std::vector<int>{}, -1), -1);
  EXPECT_EQ(GetRandomOrDefault(std::vector<int>{9}, -1), 9);
  // The old content shows that a failed try resets the output to an empty string instead of
  // leaving it alone.
  std::string result = "stale";
  EXPECT_FALSE(TryGetRandom(std::vector<std::string>{}, result));
  EXPECT_EQ(result, "");
  EXPECT_TRUE(TryGetRandom(std::vector<std::string>{"only"}, result));
  EXPECT_EQ(result, "only");
}

TEST_F(RandomExtensionsTest, GetRandomWeightedFollowsTheWeights) {
  // The weights need not add up to 1: here they total 4, so "rare" has a share of 1/4 = 0.25 and
  // "common" 3/4 = 0.75. A weight of zero must never be drawn, even though its entry lies between
  // the other two.
  const std::vector<std::pair<float, std::string>> weighted = {{1, "rare"}, {0, "never"}, {3, "common"}};
  std::map<std::string, int> seen;
  constexpr int Draws = 8000;
  for (int i = 0; i < Draws; ++i) ++seen[GetRandomWeighted(weighted)];
  EXPECT_EQ(seen.count("never"), 0u);
  // With 8000 draws the standard deviation of a share is about 0.005, so the tolerance of 0.03 is
  // roughly six of them.
  EXPECT_NEAR(seen["rare"] / static_cast<double>(Draws), 0.25, 0.03);
  EXPECT_NEAR(seen["common"] / static_cast<double>(Draws), 0.75, 0.03);
}

}  // namespace
