/*
 * Checks the operators that turn one observable into another: Select, Where, DistinctUntilChanged,
 * Pairwise, Skip and Scan. The parameterised suite feeds integers through a chain and compares the
 * output as strings, so chains with different result types share one test body. The later tests
 * look at state and lifetime: each subscription gets its own operator state, a property starts a
 * chain with its current value, and disposing a subscription releases the whole chain behind it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Heard.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace {

using engine::rx::Observable;
using engine::rx::Subject;
using engine::rx::Subscription;

std::string Pair(const std::pair<int, int>& pair) {
  // Built by appending: GCC 12 misreports "literal" + std::string at -O2.
  return std::string("(")
      .append(std::to_string(pair.first))
      .append(",")
      .append(std::to_string(pair.second))
      .append(")");
}

// A plain function can be passed to Select by name, whereas the overloaded std::to_string would
// leave the template unable to pick one.
std::string Text(int value) {
  return std::to_string(value);
}

struct OperatorCase {
  const char* name;
  // Builds the chain under test on the given source. It has to end in strings, so chains over
  // other types finish with a Select.
  std::function<Observable<std::string>(const Observable<int>&)> chain;
  std::vector<int> input;
  std::vector<std::string> expected;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const OperatorCase& c, std::ostream* os) {
  *os << c.name;
}

class OperatorOutputTest : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorOutputTest, DeliversTheExpectedValues) {
  const OperatorCase& c = GetParam();
  Subject<int> source;
  Heard<std::string> heard;
  // The Observable returned by the chain is a temporary that is gone before the first value
  // arrives, so the subscription has to keep the operators alive by itself.
  c.chain(source.AsObservable()).Subscribe(heard.Handler());
  for (int value : c.input) source.OnNext(value);
  EXPECT_EQ(heard.values, c.expected);
}

// DistinctUntilChanged compares only with the value just before, so the final 1 in 1, 1, 2, 2, 1
// passes again. Pairwise needs two values for its first result, so three inputs give two pairs and
// a single input gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, OperatorOutputTest,
    ::testing::Values(
        OperatorCase{"Select",
                     [](const Observable<int>& s) { return s.Select([](int v) { return Text(v * 2); }); },
                     {1, 2, 3},
                     {"2", "4", "6"}},
        OperatorCase{
            "Where",
            [](const Observable<int>& s) { return s.Where([](int v) { return v % 2 == 0; }).Select(Text); },
            {1, 2, 3, 4},
            {"2", "4"}},
        OperatorCase{"DistinctUntilChanged",
                     [](const Observable<int>& s) { return s.DistinctUntilChanged().Select(Text); },
                     {1, 1, 2, 2, 1},
                     {"1", "2", "1"}},
        OperatorCase{"Pairwise",
                     [](const Observable<int>& s) { return s.Pairwise().Select(Pair); },
                     {10, 12, 7},
                     {"(10,12)", "(12,7)"}},
        OperatorCase{"PairwiseOfOneValueDeliversNothing",
                     [](const Observable<int>& s) { return s.Pairwise().Select(Pair); },
                     {5},
                     {}},
        OperatorCase{"Skip",
                     [](const Observable<int>& s) { return s.Skip(2).Select(Text); },
                     {1, 2, 3, 4},
                     {"3", "4"}},
        OperatorCase{
            "SkipZero", [](const Observable<int>& s) { return s.Skip(0).Select(Text); }, {1, 2}, {"1", "2"}},
        OperatorCase{"SkipMoreThanDelivered",
                     [](const Observable<int>& s) { return s.Skip(5).Select(Text); },
                     {1, 2},
                     {}},
        OperatorCase{"Scan",
                     [](const Observable<int>& s) {
                       // The seed itself is not delivered: the first result is 100 + 1 = 101,
                       // followed by 103 and 106.
                       return s.Scan(100, [](int sum, int v) { return sum + v; }).Select(Text);
                     },
                     {1, 2, 3},
                     {"101", "103", "106"}},
        OperatorCase{"ScanToAnotherType",
                     [](const Observable<int>& s) {
                       // The result takes the type of the seed, not of the source, so integers
                       // accumulate into text: "4", then "45".
                       return s.Scan(std::string(),
                                     [](const std::string& text, int v) { return text + Text(v); });
                     },
                     {4, 5},
                     {"4", "45"}},
        OperatorCase{"Chained",
                     [](const Observable<int>& s) {
                       // Where removes -1, leaving 3, 3, 5, 5, 9; removing repeats gives 3, 5, 9,
                       // and the pairs differ by 2 and 4. The order matters: with
                       // DistinctUntilChanged first, the -1 would keep the two 3s apart and an
                       // extra difference of 0 would appear.
                       return s.Where([](int v) { return v > 0; })
                           .DistinctUntilChanged()
                           .Pairwise()
                           .Select([](const std::pair<int, int>& p) { return Text(p.second - p.first); });
                     },
                     {3, -1, 3, 5, 5, 9},
                     {"2", "4"}}),
    [](const ::testing::TestParamInfo<OperatorCase>& info) { return info.param.name; });

TEST(OperatorTest, EachSubscriberHasItsOwnOperatorState) {
  Subject<int> source;
  // One Observable is subscribed to twice below, so any state kept in it, and not in the
  // subscription, would leak from the early subscriber to the late one.
  const Observable<std::pair<int, int>> pairs = source.AsObservable().Pairwise();
  const Observable<int> skipped = source.AsObservable().Skip(1);
  Heard<std::pair<int, int>> early, late;
  Heard<int> skippedEarly, skippedLate;
  pairs.Subscribe(early.Handler());
  skipped.Subscribe(skippedEarly.Handler());
  source.OnNext(1);
  source.OnNext(2);
  pairs.Subscribe(late.Handler());
  skipped.Subscribe(skippedLate.Handler());
  // For the late subscribers 3 is the first value: Pairwise has nothing to pair it with and
  // Skip(1) drops it, so both stay empty. With shared state they would receive (2,3) and 3.
  source.OnNext(3);
  EXPECT_EQ(early.values, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
  EXPECT_TRUE(late.values.empty());
  EXPECT_EQ(skippedEarly.values, (std::vector<int>{2, 3}));
  EXPECT_TRUE(skippedLate.values.empty());
}

TEST(OperatorTest, ChainOverAPropertyStartsFromItsCurrentValue) {
  auto price = std::make_shared<engine::rx::ReactiveProperty<int>>(10);
  Heard<std::pair<int, int>> heard;
  // The 10 delivered on subscription becomes the first half of the pair, so a single change is
  // enough to produce (10,12).
  price->AsObservable().Pairwise().Subscribe(heard.Handler());
  price->SetValue(12);
  price->SetValue(7);
  EXPECT_EQ(heard.values, (std::vector<std::pair<int, int>>{{10, 12}, {12, 7}}));
}

TEST(OperatorTest, DisposingAChainSubscriptionDisposesItsUpstreamAndReleasesCaptures) {
  Subject<int> source;
  // Held by the handler and by two stages of the chain, so the count returns to 1 only when all of
  // them have been destroyed.
  auto capture = std::make_shared<int>(0);
  Heard<int> heard;
  Subscription subscription = source.AsObservable()
                                  .Where([capture](int v) { return v > 0; })
                                  .Select([capture](int v) { return v + 1; })
                                  .Skip(0)
                                  .Subscribe([capture, &heard](int v) { heard.values.push_back(v); });
  // A second chain on the same source shows that disposing the first one detaches only itself: the
  // source still has an observer until this one ends as well.
  Subscription other = source.AsObservable().Select([](int v) { return v; }).Subscribe([](int) {});
  source.OnNext(1);
  EXPECT_GT(capture.use_count(), 1);
  subscription.Dispose();
  EXPECT_TRUE(source.HasObservers());
  other.Dispose();
  EXPECT_FALSE(source.HasObservers());
  source.OnNext(2);
  // The 1 passes the filter and becomes 2. The later input of 2 would have added a 3 if the chain
  // were still connected.
  EXPECT_EQ(heard.values, std::vector<int>{2});
  EXPECT_EQ(capture.use_count(), 1);
}

TEST(OperatorTest, StatefulSelectorKeepsItsStatePerSubscriber) {
  Subject<int> source;
  // The counter lives inside the lambda, so each subscription needs its own copy of the selector.
  // With a shared one, the second subscriber would hear 3 instead of 1.
  const Observable<int> counted = source.AsObservable().Select([count = 0](int) mutable { return ++count; });
  Heard<int> first, second;
  counted.Subscribe(first.Handler());
  source.OnNext(0);
  counted.Subscribe(second.Handler());
  source.OnNext(0);
  EXPECT_EQ(first.values, (std::vector<int>{1, 2}));
  EXPECT_EQ(second.values, std::vector<int>{1});
}

}  // namespace
