/*
 * Checks a Subject, which passes on events and stores none: a new subscriber gets no immediate
 * call, and equal values are delivered again. Direct subscriptions and those made through
 * AsObservable share one ordered list and end together on Dispose or destruction. Later tests call
 * back into the Subject from a handler, to fix who hears a value when the list changes or a second
 * OnNext starts during delivery.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Heard.h"
#include "engine/rx/Subject.h"

namespace {

using engine::rx::Subject;
using engine::rx::Subscription;

// The shared order list shows that each value reaches both subscribers before the next begins: a,
// b, a, b. The second 1 is delivered too, unlike in a property.
TEST(SubjectTest, DeliversEveryValueToEverySubscriberInSubscriptionOrder) {
  Subject<int> subject;
  std::vector<char> order;
  Heard<int> a, b;
  subject.Subscribe([&](int value) {
    order.push_back('a');
    a.values.push_back(value);
  });
  subject.AsObservable().Subscribe([&](int value) {
    order.push_back('b');
    b.values.push_back(value);
  });
  subject.OnNext(1);
  subject.OnNext(1);
  EXPECT_EQ(a.values, (std::vector<int>{1, 1}));
  EXPECT_EQ(b.values, (std::vector<int>{1, 1}));
  EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'a', 'b'}));
}

TEST(SubjectTest, NewSubscriberHearsOnlyLaterValues) {
  Subject<int> subject;
  subject.OnNext(1);
  Heard<int> heard;
  subject.Subscribe(heard.Handler());
  EXPECT_TRUE(heard.values.empty());
  subject.OnNext(2);
  EXPECT_EQ(heard.values, std::vector<int>{2});
}

TEST(SubjectTest, HasObserversFollowsLiveSubscriptions) {
  Subject<int> subject;
  EXPECT_FALSE(subject.HasObservers());
  Subscription first = subject.Subscribe([](int) {});
  Subscription second = subject.AsObservable().Subscribe([](int) {});
  EXPECT_TRUE(subject.HasObservers());
  first.Dispose();
  // One of two subscriptions is still live, so disposing the other must not clear the answer.
  EXPECT_TRUE(subject.HasObservers());
  second.Dispose();
  EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, DisposeEndsSubscriptionsReleasesCapturesAndSilencesLaterValues) {
  Subject<int> subject;
  auto capture = std::make_shared<int>(0);
  int calls = 0;
  Subscription direct = subject.Subscribe([capture, &calls](int) { ++calls; });
  Subscription throughStream = subject.AsObservable().Subscribe([capture, &calls](int) { ++calls; });
  // The local variable plus one copy in each of the two handlers.
  EXPECT_EQ(capture.use_count(), 3);

  subject.Dispose();
  EXPECT_EQ(capture.use_count(), 1);
  EXPECT_TRUE(direct.IsDisposed());
  EXPECT_TRUE(throughStream.IsDisposed());
  EXPECT_FALSE(subject.HasObservers());

  subject.OnNext(1);
  EXPECT_TRUE(subject.Subscribe([&calls](int) { ++calls; }).IsDisposed());
  EXPECT_TRUE(subject.AsObservable().Subscribe([&calls](int) { ++calls; }).IsDisposed());
  subject.OnNext(2);
  EXPECT_EQ(calls, 0);
}

TEST(SubjectTest, HandlesAndStreamsOutliveTheSubjectSafely) {
  auto capture = std::make_shared<int>(0);
  Subscription subscription;
  std::optional<engine::rx::Observable<int>> stream;
  {
    Subject<int> subject;
    // The stream outlives the Subject without keeping it alive, so a later Subscribe on it returns
    // a disposed handle.
    stream = subject.AsObservable();
    subscription = stream->Subscribe([capture](int) {});
  }
  EXPECT_EQ(capture.use_count(), 1);
  EXPECT_TRUE(subscription.IsDisposed());
  subscription.Dispose();
  EXPECT_TRUE(stream->Subscribe([](int) {}).IsDisposed());
}

// OnNext(1) reaches a, whose nested OnNext(2) is delivered to both before the outer call goes on
// to give b its 1. So b hears 2 before 1: nested delivery keeps all values but not their sending
// order.
TEST(SubjectTest, NestedOnNextDeliversEveryValueToEverySubscriberOnce) {
  Subject<int> subject;
  Heard<int> a, b;
  subject.Subscribe([&](int value) {
    a.values.push_back(value);
    if (value == 1) subject.OnNext(2);
  });
  subject.Subscribe(b.Handler());
  subject.OnNext(1);
  EXPECT_EQ(a.values, (std::vector<int>{1, 2}));
  // Events, unlike property values, are never superseded: the later subscriber hears both.
  EXPECT_EQ(b.values, (std::vector<int>{2, 1}));
}

TEST(SubjectTest, SubscribingAndDisposingFromAHandlerAffectOnlyLaterValues) {
  Subject<int> subject;
  Heard<int> late, victim;
  Subscription lateSubscription, victimSubscription;
  auto victimCapture = std::make_shared<int>(0);
  // Subscribed first, so that it acts on 1 before the victim's turn. The victim then misses even
  // the 1 being delivered, while the late subscriber starts with 2.
  subject.Subscribe([&](int value) {
    if (value != 1) return;
    lateSubscription = subject.Subscribe(late.Handler());
    victimSubscription.Dispose();
  });
  victimSubscription =
      subject.Subscribe([&victim, victimCapture](int value) { victim.values.push_back(value); });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(late.values, std::vector<int>{2});
  EXPECT_TRUE(victim.values.empty());
  EXPECT_EQ(victimCapture.use_count(), 1);
}

TEST(SubjectTest, DestroyingTheSubjectFromAHandlerIsSafe) {
  auto subject = std::make_unique<Subject<int>>();
  auto capture = std::make_shared<int>(0);
  int laterCalls = 0;
  // Resetting the pointer destroys the Subject while its OnNext is running. Delivery stops there,
  // so the second handler is released without being called.
  Subscription first = subject->Subscribe([&subject](int) { subject.reset(); });
  Subscription second = subject->Subscribe([capture, &laterCalls](int) { ++laterCalls; });
  subject->OnNext(1);
  EXPECT_EQ(subject, nullptr);
  EXPECT_EQ(laterCalls, 0);
  EXPECT_EQ(capture.use_count(), 1);
  EXPECT_TRUE(second.IsDisposed());
  first.Dispose();
}

// OnNext(1) starts OnNext(2) from the first handler, and the victim is disposed inside that inner
// call. It must be skipped by the inner delivery and again by the outer one, and its handler must
// be gone once both have returned.
TEST(SubjectTest, DisposingFromTheInnerOfTwoNestedNotificationsWaitsForBoth) {
  Subject<int> subject;
  auto capture = std::make_shared<int>(0);
  Heard<int> heard;
  Subscription victim;
  subject.Subscribe([&](int value) {
    if (value == 1) subject.OnNext(2);
    if (value == 2) victim.Dispose();
  });
  victim = subject.Subscribe([&heard, capture](int value) { heard.values.push_back(value); });
  subject.OnNext(1);
  EXPECT_TRUE(heard.values.empty());
  EXPECT_EQ(capture.use_count(), 1);
  subject.OnNext(3);
  EXPECT_TRUE(heard.values.empty());
}

}  // namespace
