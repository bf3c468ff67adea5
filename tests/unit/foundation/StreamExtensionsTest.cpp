/*
 * Feeds streams by hand and compares what the subscribers hear. The pairwise form stays silent
 * until it has a previous value, and CombineLatest until each source has given one. Values arrive
 * during the call that sends them, so the checks follow directly without waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "game/Extensions/StreamExtensions.h"

namespace {

using namespace Brindle::Extensions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using IntPair = std::pair<int, int>;

TEST(StreamExtensionsTest, PairwiseSubscribeHearsEachValueWithTheOneBefore) {
  engine::rx::Subject<int> stream;
  std::vector<IntPair> heard;
  auto subscription =
      Subscribe(stream, [&](int previous, int current) { heard.emplace_back(previous, current); });
  stream.OnNext(10);
  // 10 has no predecessor, so it is only remembered and becomes the first half of (10, 12).
  EXPECT_THAT(heard, IsEmpty());
  stream.OnNext(12);
  stream.OnNext(7);
  EXPECT_THAT(heard, ElementsAre(IntPair(10, 12), IntPair(12, 7)));
  subscription.Dispose();
  // If the subscription were still active, this would add the pair (7, 1).
  stream.OnNext(1);
  EXPECT_EQ(heard.size(), 2u);
}

TEST(StreamExtensionsTest, PairwiseSubscribeOnAPropertyStartsFromItsCurrentValue) {
  engine::rx::ReactiveProperty<int> property(3);
  std::vector<IntPair> heard;
  // The property hands over its current 3 on subscribing, which fills the place of the previous
  // value, so the first change already makes a pair. The returned subscription is dropped here,
  // and that does not end it.
  Subscribe(property, [&](int previous, int current) { heard.emplace_back(previous, current); });
  EXPECT_THAT(heard, IsEmpty());
  property.SetValue(4);
  EXPECT_THAT(heard, ElementsAre(IntPair(3, 4)));
}

TEST(StreamExtensionsTest, CombineLatestWaitsForEveryStreamThenFollowsEach) {
  engine::rx::Subject<int> a, b;
  engine::rx::Subject<std::string> c;
  std::vector<std::string> heard;
  CombineLatest(std::tie(a, b, c), [](int x, int y, const std::string& z) {
    return std::to_string(x) + std::to_string(y) + z;
  }).Subscribe([&](const std::string& combined) { heard.push_back(combined); });
  a.OnNext(1);
  b.OnNext(2);
  EXPECT_THAT(heard, IsEmpty());
  // "x" completes the set and gives "12x". From then on each new value emits once with the latest
  // of the others: 5 gives "52x", "y" gives "52y".
  c.OnNext("x");
  a.OnNext(5);
  c.OnNext("y");
  EXPECT_THAT(heard, ElementsAre("12x", "52x", "52y"));
}

TEST(StreamExtensionsTest, CombineLatestTakesTwoToFiveStreams) {
  engine::rx::Subject<int> s1, s2, s3, s4, s5;
  int two = 0, four = 0, five = 0;
  CombineLatest(std::make_tuple(s1.AsObservable(), s2.AsObservable()), [](int a, int b) {
    return a + b;
  }).Subscribe([&](int sum) { two = sum; });
  CombineLatest(std::tie(s1, s2, s3, s4), [](int a, int b, int c, int d) {
    return a + b + c + d;
  }).Subscribe([&](int sum) { four = sum; });
  CombineLatest(std::tie(s1, s2, s3, s4, s5), [](int a, int b, int c, int d, int e) {
    return a + b + c + d + e;
  }).Subscribe([&](int sum) { five = sum; });
  // The inputs are powers of two, so a sum shows which sources took part: 3 is 1 + 2 and 15 is all
  // of the first four. The sum of five stays at its initial 0 until s5 sends 16.
  s1.OnNext(1);
  s2.OnNext(2);
  s3.OnNext(4);
  s4.OnNext(8);
  EXPECT_EQ(two, 3);
  EXPECT_EQ(four, 15);
  EXPECT_EQ(five, 0);
  s5.OnNext(16);
  EXPECT_EQ(five, 31);
}

}  // namespace
