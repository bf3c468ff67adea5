/*
 * Exercises CombineLatest, which joins several observables and calls a function with the newest
 * value of each one. Subjects deliver when a test tells them to, while reactive properties also
 * deliver their current value on subscription. Combined results are recorded in order and compared
 * with a list. The parameterised suite pins down when a result appears; the other tests cover two
 * to six sources and what happens when the subscription, the sources or the handler ends the
 * connection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Heard.h"
#include "engine/rx/CombineLatest.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace {

using engine::rx::CombineLatest;
using engine::rx::ReactiveProperty;
using engine::rx::Subject;
using engine::rx::Subscription;

// One step of a script. For sources 0 and 1 the value is delivered as it is; for source 2 it is
// the number of exclamation marks in the delivered string.
struct Delivery {
  int source;  // 0, 1 or 2
  int value;
};

struct CombineCase {
  const char* name;
  std::vector<Delivery> deliveries;
  std::vector<std::string> expected;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const CombineCase& c, std::ostream* os) {
  *os << c.name;
}

class CombineLatestOrderTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineLatestOrderTest, WaitsForEverySourceThenCombinesTheLatestValues) {
  Subject<int> a, b;
  Subject<std::string> c;
  Heard<std::string> heard;
  // The returned Subscription is dropped, and values still have to arrive afterwards: letting go
  // of the handle does not end the subscription.
  CombineLatest(a.AsObservable(), b.AsObservable(), c.AsObservable(), [](int x, int y, const std::string& z) {
    return std::to_string(x) + "," + std::to_string(y) + z;
  }).Subscribe(heard.Handler());
  for (const Delivery& delivery : GetParam().deliveries) {
    if (delivery.source == 0) a.OnNext(delivery.value);
    if (delivery.source == 1) b.OnNext(delivery.value);
    if (delivery.source == 2) c.OnNext(std::string(static_cast<std::size_t>(delivery.value), '!'));
  }
  EXPECT_EQ(heard.values, GetParam().expected);
}

// In AnySourceDeliversAfterwards the first two steps give nothing, since source 0 is still silent.
// Its 1 completes the set as "1,2!", and then each single delivery gives one result built from the
// other sources' remembered values. In the last case a string of zero marks still counts as
// delivered, giving "4,2". GoogleTest needs case names that are unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombineLatestOrderTest,
    ::testing::Values(
        CombineCase{"NothingUntilEverySourceDelivered", {{0, 1}, {1, 2}, {0, 3}}, {}},
        CombineCase{"LastSourceCompletesTheSet", {{0, 1}, {1, 2}, {2, 1}}, {"1,2!"}},
        CombineCase{"AnySourceDeliversAfterwards",
                    {{2, 1}, {1, 2}, {0, 1}, {0, 5}, {2, 2}, {1, 7}},
                    {"1,2!", "5,2!", "5,2!!", "5,7!!"}},
        CombineCase{"EarlierValuesAreReplacedBeforeCompletion", {{0, 1}, {0, 4}, {1, 2}, {2, 0}}, {"4,2"}}),
    [](const ::testing::TestParamInfo<CombineCase>& info) { return info.param.name; });

TEST(CombineLatestTest, CombinesTwoToSixSources) {
  std::vector<std::shared_ptr<ReactiveProperty<int>>> p;
  for (int i = 1; i <= 6; ++i) p.push_back(std::make_shared<ReactiveProperty<int>>(i));
  Heard<int> two, three, four, five, six;
  // The decimal places reveal the argument order: 1 and 2 must give 12, where swapped sources
  // would give 21. The sums used from four sources upwards cannot show this.
  CombineLatest(p[0]->AsObservable(), p[1]->AsObservable(), [](int a, int b) {
    return a * 10 + b;
  }).Subscribe(two.Handler());
  CombineLatest(p[0]->AsObservable(), p[1]->AsObservable(), p[2]->AsObservable(), [](int a, int b, int c) {
    return a * 100 + b * 10 + c;
  }).Subscribe(three.Handler());
  CombineLatest(p[0]->AsObservable(), p[1]->AsObservable(), p[2]->AsObservable(), p[3]->AsObservable(),
                [](int a, int b, int c, int d) { return a + b + c + d; })
      .Subscribe(four.Handler());
  CombineLatest(p[0]->AsObservable(), p[1]->AsObservable(), p[2]->AsObservable(), p[3]->AsObservable(),
                p[4]->AsObservable(), [](int a, int b, int c, int d, int e) { return a + b + c + d + e; })
      .Subscribe(five.Handler());
  CombineLatest(p[0]->AsObservable(), p[1]->AsObservable(), p[2]->AsObservable(), p[3]->AsObservable(),
                p[4]->AsObservable(), p[5]->AsObservable(),
                [](int a, int b, int c, int d, int e, int f) { return a + b + c + d + e + f; })
      .Subscribe(six.Handler());
  // Properties deliver on subscribing, so each combination is complete as soon as its last source joins.
  p[0]->SetValue(0);
  // Only the six-source combination listens to this property. It goes from 21 to 20 when the first
  // value drops from 1 to 0, then to 74 when 60 replaces 6.
  p[5]->SetValue(60);
  EXPECT_EQ(two.values, (std::vector<int>{12, 2}));
  EXPECT_EQ(three.values, (std::vector<int>{123, 23}));
  EXPECT_EQ(four.values, (std::vector<int>{10, 9}));
  EXPECT_EQ(five.values, (std::vector<int>{15, 14}));
  EXPECT_EQ(six.values, (std::vector<int>{21, 20, 74}));
}

TEST(CombineLatestTest, DisposingTheSubscriptionDisposesEverySourceSubscription) {
  Subject<int> a, b;
  // The use count shows who still holds the handler: it falls back to 1, the local pointer, once
  // the stored handler has been destroyed.
  auto capture = std::make_shared<int>(0);
  Heard<int> heard;
  Subscription subscription = CombineLatest(a.AsObservable(), b.AsObservable(), [](int x, int y) {
                                return x + y;
                              }).Subscribe([capture, &heard](int v) { heard.values.push_back(v); });
  a.OnNext(1);
  b.OnNext(2);
  subscription.Dispose();
  EXPECT_TRUE(subscription.IsDisposed());
  EXPECT_FALSE(a.HasObservers());
  EXPECT_FALSE(b.HasObservers());
  EXPECT_EQ(capture.use_count(), 1);
  // If a source were still connected, this would add 5 + 2 = 7 to the recorded values.
  a.OnNext(5);
  EXPECT_EQ(heard.values, std::vector<int>{3});
}

TEST(CombineLatestTest, SourcesDyingFirstReleaseTheSubscriber) {
  auto capture = std::make_shared<int>(0);
  // Declared outside the block so that it outlives both subjects. The Dispose at the end then runs
  // on a subscription whose sources no longer exist.
  Subscription subscription;
  {
    Subject<int> a, b;
    subscription = CombineLatest(a.AsObservable(), b.AsObservable(), [](int x, int y) {
                     return x + y;
                   }).Subscribe([capture](int) {});
  }
  EXPECT_EQ(capture.use_count(), 1);
  subscription.Dispose();
}

TEST(CombineLatestTest, HandlerCanDisposeItsOwnSubscription) {
  Subject<int> a, b;
  Heard<int> heard;
  // Declared before it is assigned because the handler captures it by reference. This works
  // because subjects deliver nothing during Subscribe; a source that did would run the handler
  // before the assignment.
  Subscription subscription;
  subscription = CombineLatest(a.AsObservable(), b.AsObservable(), [](int x, int y) {
                   return x + y;
                 }).Subscribe([&](int v) {
    heard.values.push_back(v);
    subscription.Dispose();
  });
  a.OnNext(1);
  b.OnNext(1);
  // The handler disposed the subscription on the first result, 1 + 1 = 2, so this value must not
  // produce a 3.
  a.OnNext(2);
  EXPECT_EQ(heard.values, std::vector<int>{2});
  EXPECT_FALSE(a.HasObservers());
}

}  // namespace
