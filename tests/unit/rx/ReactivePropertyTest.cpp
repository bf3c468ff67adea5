/*
 * Pins down when a ReactiveProperty calls its subscribers and when it lets go of their handlers. A
 * subscriber is called on subscribing with the current value, then for each assignment that
 * differs from the stored value or is forced. Most tests record calls in a Heard and compare the
 * whole list, so an extra call fails as surely as a missed one. Handler release is observed
 * through the use_count of a shared_ptr captured by the handler. The reentrancy fixture orders two
 * subscribers and lets the first one change, dispose or destroy the property in the middle of a
 * notification.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Heard.h"
#include "engine/rx/ReactiveProperty.h"

namespace {

using engine::rx::ReactiveProperty;
using engine::rx::Subscription;

struct DistinctCase {
  const char* name;
  int initial;
  std::vector<int> assigned;
  std::vector<int> expectedHeard;  // the first entry is the call made on subscribing
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const DistinctCase& c, std::ostream* os) {
  *os << c.name;
}

class ReactivePropertyDistinctTest : public ::testing::TestWithParam<DistinctCase> {};

// The expected list starts with the call made on subscribing. For initial 0 and assignments 1, 1,
// 2, 2 the handler hears 0, then 1, the second 1 is dropped, then 2 is heard and its repeat
// dropped, giving 0, 1, 2.
TEST_P(ReactivePropertyDistinctTest, NotifiesOnlyWhenTheValueChanges) {
  const DistinctCase& c = GetParam();
  auto property = std::make_shared<ReactiveProperty<int>>(c.initial);
  Heard<int> heard;
  property->Subscribe(heard.Handler());
  for (int value : c.assigned) {
    property->SetValue(value);
    // Checked after each assignment, so a dropped notification is shown not to mean a wrong stored
    // value.
    EXPECT_EQ(property->Value(), value);
  }
  EXPECT_EQ(heard.values, c.expectedHeard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReactivePropertyDistinctTest,
    ::testing::Values(DistinctCase{"EqualValueNotifiesNobody", 5, {5, 5}, {5}},
                      DistinctCase{"EveryChangeIsHeard", 0, {1, 2, 3}, {0, 1, 2, 3}},
                      DistinctCase{"RepeatsAfterAChangeAreDropped", 0, {1, 1, 2, 2}, {0, 1, 2}},
                      DistinctCase{"ReturningToAnEarlierValueIsAChange", 1, {2, 1}, {1, 2, 1}}),
    [](const ::testing::TestParamInfo<DistinctCase>& info) { return info.param.name; });

TEST(ReactivePropertyTest, ComparesByTheTypesEquality) {
  auto text = std::make_shared<ReactiveProperty<std::string>>("coin");
  Heard<std::string> heardText;
  text->Subscribe(heardText.Handler());
  // Built at run time so that the text is equal to "coin" but is a different string object; only a
  // comparison of contents drops it.
  text->SetValue(std::string("co") + "in");
  text->SetValue("star");
  EXPECT_EQ(heardText.values, (std::vector<std::string>{"coin", "star"}));

  auto optional = std::make_shared<ReactiveProperty<std::optional<int>>>();
  Heard<std::optional<int>> heardOptional;
  optional->Subscribe(heardOptional.Handler());
  // A default optional is already empty, so this is a repeat and is silent. The 0 that follows is
  // a change, because an optional holding 0 is not equal to an empty one.
  optional->SetValue(std::nullopt);
  optional->SetValue(0);
  optional->SetValue(std::nullopt);
  EXPECT_EQ(heardOptional.values, (std::vector<std::optional<int>>{std::nullopt, 0, std::nullopt}));
}

// Forcing skips the equality test but still stores the value: subscribing gives 4, the forced 4 is
// heard again, and 6 is both heard and kept.
TEST(ReactivePropertyTest, ForcedNotificationReachesSubscribersEvenWhenEqual) {
  auto property = std::make_shared<ReactiveProperty<int>>(4);
  Heard<int> heard;
  property->Subscribe(heard.Handler());
  property->SetValueAndForceNotify(4);
  property->SetValueAndForceNotify(6);
  EXPECT_EQ(heard.values, (std::vector<int>{4, 4, 6}));
  EXPECT_EQ(property->Value(), 6);
}

TEST(ReactivePropertyTest, NewSubscriberIsCalledAtOnceWithTheCurrentValue) {
  auto property = std::make_shared<ReactiveProperty<int>>();
  EXPECT_EQ(property->Value(), 0);
  // A property built without an argument counts as holding int's default, 0.
  // ReadOnlyReactiveProperty differs here: it can exist without a value.
  EXPECT_TRUE(property->HasValue());
  property->SetValue(7);
  // Subscribing directly, through the stream or through the read-only interface must behave alike:
  // 7 at once, and 8 with the next change.
  Heard<int> direct, throughStream, throughReadOnly;
  property->Subscribe(direct.Handler());
  property->AsObservable().Subscribe(throughStream.Handler());
  std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<int>> readOnly = property;
  readOnly->Subscribe(throughReadOnly.Handler());
  for (const Heard<int>* heard : {&direct, &throughStream, &throughReadOnly}) {
    EXPECT_EQ(heard->values, std::vector<int>{7});
  }
  property->SetValue(8);
  for (const Heard<int>* heard : {&direct, &throughStream, &throughReadOnly}) {
    EXPECT_EQ(heard->values, (std::vector<int>{7, 8}));
  }
}

TEST(ReactivePropertyTest, DisposedSubscriptionStopsAndReleasesItsCaptureAtOnce) {
  auto property = std::make_shared<ReactiveProperty<int>>();
  auto capture = std::make_shared<int>(0);
  int calls = 0;
  Subscription subscription = property->Subscribe([capture, &calls](int) { ++calls; });
  Subscription copy = subscription;
  // One reference is the local variable and the other is inside the stored handler. Copying the
  // Subscription adds none, so the handles share the handler rather than duplicate it.
  EXPECT_EQ(capture.use_count(), 2);
  // Disposing either copy ends the one subscription both refer to, and the handler is destroyed
  // here, not at the next notification.
  copy.Dispose();
  EXPECT_TRUE(subscription.IsDisposed());
  EXPECT_EQ(capture.use_count(), 1);
  property->SetValue(1);
  EXPECT_EQ(calls, 1);  // only the call made on subscribing
  subscription.Dispose();
}

// The returned handle dies at the end of its statement, yet the later 3 is still heard. Ending a
// subscription therefore takes an explicit Dispose or the end of the property, not the loss of the
// handle.
TEST(ReactivePropertyTest, DroppingTheHandleKeepsTheSubscription) {
  auto property = std::make_shared<ReactiveProperty<int>>();
  Heard<int> heard;
  { property->Subscribe(heard.Handler()); }
  property->SetValue(3);
  EXPECT_EQ(heard.values, (std::vector<int>{0, 3}));
}

TEST(ReactivePropertyTest, DisposeEndsSubscriptionsReleasesCapturesAndKeepsTheValueSettable) {
  auto property = std::make_shared<ReactiveProperty<int>>(1);
  auto capture = std::make_shared<int>(0);
  int calls = 0;
  Subscription direct = property->Subscribe([capture, &calls](int) { ++calls; });
  Subscription throughStream = property->AsObservable().Subscribe([capture, &calls](int) { ++calls; });
  // The local variable plus one copy in each of the two handlers.
  EXPECT_EQ(capture.use_count(), 3);

  property->Dispose();
  EXPECT_TRUE(direct.IsDisposed());
  EXPECT_TRUE(throughStream.IsDisposed());
  EXPECT_EQ(capture.use_count(), 1);

  property->SetValue(9);
  EXPECT_EQ(property->Value(), 9);
  // Subscribing to a disposed property returns a handle that is already disposed and skips even
  // the immediate call, though the property still holds 9.
  Subscription late = property->Subscribe([&calls](int) { ++calls; });
  Subscription lateStream = property->AsObservable().Subscribe([&calls](int) { ++calls; });
  EXPECT_TRUE(late.IsDisposed());
  EXPECT_TRUE(lateStream.IsDisposed());
  EXPECT_EQ(calls, 2);  // the two calls made on subscribing before the disposal
  direct.Dispose();     // disposing again is harmless
}

// The inner scope holds the sole owner of the property. Neither the stream nor the subscription
// keeps it alive, so leaving the scope destroys the handler and brings the count from 2 to 1.
// Subscribing through the leftover stream then gives a disposed handle and makes no call.
TEST(ReactivePropertyTest, HandlesOutliveTheirPropertySafely) {
  auto capture = std::make_shared<int>(0);
  Subscription subscription;
  std::optional<engine::rx::Observable<int>> stream;
  {
    auto property = std::make_shared<ReactiveProperty<int>>();
    stream = property->AsObservable();
    subscription = stream->Subscribe([capture](int) {});
    EXPECT_EQ(capture.use_count(), 2);
  }
  EXPECT_EQ(capture.use_count(), 1);
  EXPECT_TRUE(subscription.IsDisposed());
  subscription.Dispose();
  int calls = 0;
  EXPECT_TRUE(stream->Subscribe([&calls](int) { ++calls; }).IsDisposed());
  EXPECT_EQ(calls, 0);
}

// Two subscribers in order; the first one's reaction to a value is set per test.
class ReactivePropertyReentrancyTest : public ::testing::Test {
 protected:
  // The order of the two calls matters: the first subscriber is notified before the second, so its
  // reaction runs while the second is still waiting. The reaction also runs for the immediate call
  // with 0, which is why the tests make it act on 1 alone. The value is recorded before the
  // reaction, so it is kept even if the reaction throws.
  void SubscribeBoth(std::function<void(int)> firstReaction) {
    first = property->Subscribe([this, firstReaction](int value) {
      heardFirst.values.push_back(value);
      if (firstReaction) firstReaction(value);
    });
    second = property->Subscribe(
        [this, capture = secondCapture](int value) { heardSecond.values.push_back(value); });
  }

  std::shared_ptr<ReactiveProperty<int>> property = std::make_shared<ReactiveProperty<int>>(0);
  std::shared_ptr<int> secondCapture = std::make_shared<int>(0);
  Subscription first, second;
  Heard<int> heardFirst, heardSecond;
};

// SetValue(1) calls the first subscriber, whose nested SetValue(2) runs to its end and gives 2 to
// both. When the outer notification resumes, its 1 is out of date and the second subscriber is
// skipped.
TEST_F(ReactivePropertyReentrancyTest, NestedSetValueReachesEveryoneAndNobodyHearsAStaleValue) {
  SubscribeBoth([this](int value) {
    if (value == 1) property->SetValue(2);
  });
  property->SetValue(1);
  EXPECT_EQ(property->Value(), 2);
  EXPECT_EQ(heardFirst.values, (std::vector<int>{0, 1, 2}));
  // The second subscriber was overtaken by 2 before it heard 1, so it hears only the newer value.
  EXPECT_EQ(heardSecond.values, (std::vector<int>{0, 2}));
  property->SetValue(3);
  EXPECT_EQ(heardSecond.values, (std::vector<int>{0, 2, 3}));
}

// The late subscriber gets 1 from its immediate call. The notification already running must not
// reach it as well, or it would hear 1 twice.
TEST_F(ReactivePropertyReentrancyTest, SubscriberAddedDuringANotificationGetsOnlyItsImmediateCall) {
  Heard<int> late;
  Subscription lateSubscription;
  SubscribeBoth([&](int value) {
    if (value == 1) lateSubscription = property->Subscribe(late.Handler());
  });
  property->SetValue(1);
  EXPECT_EQ(late.values, std::vector<int>{1});
  EXPECT_EQ(heardSecond.values, (std::vector<int>{0, 1}));
  property->SetValue(2);
  EXPECT_EQ(late.values, (std::vector<int>{1, 2}));
}

TEST_F(ReactivePropertyReentrancyTest, SubscriberDisposedDuringANotificationIsNotCalledAndIsReleased) {
  SubscribeBoth([this](int value) {
    if (value == 1) second.Dispose();
  });
  property->SetValue(1);
  property->SetValue(2);
  EXPECT_EQ(heardSecond.values, std::vector<int>{0});
  EXPECT_EQ(heardFirst.values, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(secondCapture.use_count(), 1);
}

// Removing the first subscriber while its handler runs must not make the notification skip the
// second, which still hears 1.
TEST_F(ReactivePropertyReentrancyTest, HandlerCanDisposeItself) {
  SubscribeBoth([this](int value) {
    if (value == 1) first.Dispose();
  });
  property->SetValue(1);
  property->SetValue(2);
  EXPECT_EQ(heardFirst.values, (std::vector<int>{0, 1}));
  EXPECT_EQ(heardSecond.values, (std::vector<int>{0, 1, 2}));
}

TEST_F(ReactivePropertyReentrancyTest, DisposingThePropertyFromAHandlerStopsTheNotification) {
  SubscribeBoth([this](int value) {
    if (value == 1) property->Dispose();
  });
  property->SetValue(1);
  EXPECT_EQ(heardSecond.values, std::vector<int>{0});
  EXPECT_TRUE(first.IsDisposed());
  EXPECT_TRUE(second.IsDisposed());
  EXPECT_EQ(secondCapture.use_count(), 1);
}

TEST_F(ReactivePropertyReentrancyTest, DestroyingThePropertyFromAHandlerIsSafe) {
  SubscribeBoth([this](int value) {
    // This drops the last owner while SetValue is still on the stack, so the rest of that call
    // cannot rely on the property existing. The second subscriber is not called, and both handles
    // can still be disposed afterwards.
    if (value == 1) property.reset();
  });
  property->SetValue(1);
  EXPECT_EQ(property, nullptr);
  EXPECT_EQ(heardSecond.values, std::vector<int>{0});
  EXPECT_EQ(secondCapture.use_count(), 1);
  first.Dispose();
  second.Dispose();
}

TEST_F(ReactivePropertyReentrancyTest, DisposingThePropertyDuringTheImmediateCallIsSafe) {
  auto capture = std::make_shared<int>(0);
  // The handler disposes the property before Subscribe has returned, so Subscribe must hand back a
  // finished subscription and must not keep the handler.
  Subscription subscription = property->Subscribe([this, capture](int) { property->Dispose(); });
  EXPECT_TRUE(subscription.IsDisposed());
  EXPECT_EQ(capture.use_count(), 1);
}

TEST_F(ReactivePropertyReentrancyTest, AThrowingHandlerLeavesThePropertyUsable) {
  SubscribeBoth([](int value) {
    if (value == 1) throw std::runtime_error("handler failed");
  });
  // The exception travels through SetValue to its caller instead of being swallowed.
  EXPECT_THROW(property->SetValue(1), std::runtime_error);
  // Were the failed notification still counted as running, this disposal would be deferred forever.
  second.Dispose();
  EXPECT_EQ(secondCapture.use_count(), 1);
  property->SetValue(2);
  EXPECT_EQ(heardFirst.values, (std::vector<int>{0, 1, 2}));
}

}  // namespace
