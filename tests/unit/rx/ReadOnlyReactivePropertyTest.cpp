/*
 * Checks a property that subscribes to a source stream, stores the latest value and passes on only
 * changes. A Subject serves as a source with no current value, which leaves the property empty
 * until OnNext; a ReactiveProperty serves as one that delivers during construction. The remaining
 * tests follow both ends of the chain: disposing or destroying the property must leave the source
 * and also end the property's own subscriptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "Heard.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace {

using engine::rx::ReactiveProperty;
using engine::rx::ReadOnlyReactiveProperty;
using engine::rx::Subject;
using engine::rx::Subscription;

// The initial field is ignored when hasInitial is false; the property is then built from the
// source alone.
struct FollowCase {
  const char* name;
  bool hasInitial;
  int initial;
  std::vector<int> delivered;
  std::vector<int> expectedHeard;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const FollowCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadOnlyReactivePropertyFollowTest : public ::testing::TestWithParam<FollowCase> {};

// For 3, 3, 4, 4, 3 without an initial value the handler hears 3, 4, 3. For 0, 0, 1 the first 0 is
// heard although Value() already returned 0, because going from no value to a value counts as a
// change.
TEST_P(ReadOnlyReactivePropertyFollowTest, KeepsTheLatestValueAndNotifiesOnlyChanges) {
  const FollowCase& c = GetParam();
  Subject<int> source;
  auto property = c.hasInitial
                      ? std::make_shared<ReadOnlyReactiveProperty<int>>(c.initial, source.AsObservable())
                      : std::make_shared<ReadOnlyReactiveProperty<int>>(source.AsObservable());
  Heard<int> heard;
  property->Subscribe(heard.Handler());
  for (int value : c.delivered) {
    source.OnNext(value);
    EXPECT_EQ(property->Value(), value);
  }
  EXPECT_EQ(heard.values, c.expectedHeard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyReactivePropertyFollowTest,
    ::testing::Values(FollowCase{"WithoutValueNobodyIsCalledOnSubscribing", false, 0, {}, {}},
                      FollowCase{"FirstValueIsHeardEvenIfDefault", false, 0, {0, 0, 1}, {0, 1}},
                      FollowCase{"RepeatsAreDropped", false, 0, {3, 3, 4, 4, 3}, {3, 4, 3}},
                      FollowCase{"InitialValueIsHeardOnSubscribing", true, 5, {6}, {5, 6}},
                      FollowCase{"SourceRepeatingTheInitialValueIsSilent", true, 5, {5, 5}, {5}}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

TEST(ReadOnlyReactivePropertyTest, HasNoValueUntilTheSourceDeliversOne) {
  Subject<int> source;
  ReadOnlyReactiveProperty<int> property(source.AsObservable());
  EXPECT_FALSE(property.HasValue());
  // Without a value, Value() returns the type's default, so only HasValue tells this apart from a
  // delivered 0.
  EXPECT_EQ(property.Value(), 0);
  source.OnNext(8);
  EXPECT_TRUE(property.HasValue());
  Heard<int> late;
  property.AsObservable().Subscribe(late.Handler());
  EXPECT_EQ(late.values, std::vector<int>{8});
}

TEST(ReadOnlyReactivePropertyTest, TakesAPropertySourcesValueAtOnce) {
  auto source = std::make_shared<ReactiveProperty<int>>(4);
  // The source hands over its 4 as soon as the constructor subscribes, and Select doubles it, so
  // the property holds 8 before any SetValue.
  ReadOnlyReactiveProperty<int> property(source->AsObservable().Select([](int v) { return v * 2; }));
  EXPECT_TRUE(property.HasValue());
  EXPECT_EQ(property.Value(), 8);
  source->SetValue(5);
  EXPECT_EQ(property.Value(), 10);
}

TEST(ReadOnlyReactivePropertyTest, DisposeUnsubscribesFromTheSourceAndEndsItsSubscriptions) {
  Subject<int> source;
  ReadOnlyReactiveProperty<int> property(source.AsObservable());
  source.OnNext(1);
  auto capture = std::make_shared<int>(0);
  int calls = 0;
  Subscription subscription = property.Subscribe([capture, &calls](int) { ++calls; });
  property.Dispose();
  // The property was the Subject's one observer, so this shows that it has unsubscribed.
  EXPECT_FALSE(source.HasObservers());
  EXPECT_TRUE(subscription.IsDisposed());
  EXPECT_EQ(capture.use_count(), 1);
  source.OnNext(2);
  // The last value stays readable after disposal, and the 2 sent afterwards does not replace it.
  EXPECT_EQ(property.Value(), 1);
  EXPECT_TRUE(property.Subscribe([&calls](int) { ++calls; }).IsDisposed());
  EXPECT_EQ(calls, 1);
}

TEST(ReadOnlyReactivePropertyTest, DestroyedPropertyLeavesTheSourceSafe) {
  Subject<int> source;
  Subscription subscription;
  {
    ReadOnlyReactiveProperty<int> property(source.AsObservable());
    subscription = property.Subscribe([](int) {});
  }
  // The destructor must unsubscribe; otherwise the OnNext below would reach a destroyed property.
  EXPECT_FALSE(source.HasObservers());
  EXPECT_TRUE(subscription.IsDisposed());
  source.OnNext(1);
}

TEST(ReadOnlyReactivePropertyTest, DestroyingItFromItsOwnSubscriberDuringASourceValueIsSafe) {
  Subject<int> source;
  auto property = std::make_shared<ReadOnlyReactiveProperty<int>>(source.AsObservable());
  int laterCalls = 0;
  // There is no value yet, so this handler first runs inside OnNext(1) and destroys the property
  // while it is still passing that value on. The subscriber added to the source after it must
  // still get 1, and then 2.
  property->Subscribe([&property](int) { property.reset(); });
  source.AsObservable().Subscribe([&laterCalls](int) { ++laterCalls; });
  source.OnNext(1);
  EXPECT_EQ(property, nullptr);
  EXPECT_EQ(laterCalls, 1);
  source.OnNext(2);
  EXPECT_EQ(laterCalls, 2);
}

// Changes made through the writable pointer show up through the interface pointer, since both
// refer to one object.
TEST(ReadOnlyReactivePropertyTest, ServesAsTheReadOnlyFaceOfAReactiveProperty) {
  auto writable = std::make_shared<ReactiveProperty<int>>(2);
  std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<int>> readOnly = writable;
  Heard<int> heard;
  readOnly->Subscribe(heard.Handler());
  writable->SetValue(3);
  EXPECT_EQ(readOnly->Value(), 3);
  EXPECT_EQ(heard.values, (std::vector<int>{2, 3}));
}

}  // namespace
