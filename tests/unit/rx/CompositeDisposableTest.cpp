/*
 * Checks how CompositeDisposable ends a group of disposables together: in insertion order, once
 * each, and also when the collection is destroyed. LoggingDisposable writes to a shared log, which
 * makes order and repetition visible, while real subjects, properties and commands show that their
 * subscriptions truly end. Several tests change or dispose the collection from inside an item or a
 * handler while it is already at work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Command.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace {

using engine::rx::CompositeDisposable;
using engine::rx::IDisposable;

// Writes its name into a shared log each time it is disposed and runs an optional reaction.
class LoggingDisposable : public IDisposable {
 public:
  // Keeps a reference to the log, so the log has to outlive every item. The tests declare it
  // before the collection, which disposes its items on destruction.
  LoggingDisposable(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

  void Dispose() override {
    // There is no guard against a second call, so an item disposed twice shows up twice in the
    // log. Logging before the reaction puts an item's name ahead of anything its reaction causes.
    _log.push_back(_name);
    if (onDispose) onDispose();
  }

  std::function<void()> onDispose;

 private:
  std::vector<std::string>& _log;
  std::string _name;
};

TEST(CompositeDisposableTest, DisposesEverythingOnceInInsertionOrder) {
  std::vector<std::string> log;
  engine::rx::Subject<int> subject;
  auto property = std::make_shared<engine::rx::ReactiveProperty<int>>();
  auto command = std::make_shared<engine::rx::Command<>>();
  engine::rx::Subscription subscription = subject.Subscribe([](int) {});
  // This subscription is never added to the collection; it must end because the property it
  // belongs to is disposed.
  auto propertySubscription = property->Subscribe([](int) {});

  CompositeDisposable disposables;
  disposables.Add(std::make_shared<LoggingDisposable>(log, "first"));
  disposables.Add(property);
  disposables.Add(subscription);
  disposables.Add(command);
  disposables.Add(std::make_shared<LoggingDisposable>(log, "last"));
  EXPECT_EQ(disposables.Count(), 5u);
  EXPECT_FALSE(disposables.IsDisposed());

  disposables.Dispose();
  // The second call must leave the log unchanged.
  disposables.Dispose();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
  EXPECT_TRUE(disposables.IsDisposed());
  EXPECT_EQ(disposables.Count(), 0u);
  EXPECT_TRUE(subscription.IsDisposed());
  EXPECT_TRUE(propertySubscription.IsDisposed());
  EXPECT_FALSE(command->Execute());
}

TEST(CompositeDisposableTest, AddingToADisposedCollectionDisposesAtOnce) {
  std::vector<std::string> log;
  engine::rx::Subject<int> subject;
  CompositeDisposable disposables;
  disposables.Dispose();
  disposables.Add(std::make_shared<LoggingDisposable>(log, "late"));
  // The subscription is live when it is passed in, so the collection has to end it inside Add, or
  // the subject would keep an observer nobody disposes.
  disposables.Add(subject.Subscribe([](int) {}));
  EXPECT_EQ(log, std::vector<std::string>{"late"});
  EXPECT_FALSE(subject.HasObservers());
  EXPECT_EQ(disposables.Count(), 0u);
}

TEST(CompositeDisposableTest, ItemsMayTouchTheCollectionWhileItIsDisposed) {
  std::vector<std::string> log;
  CompositeDisposable disposables;
  auto adding = std::make_shared<LoggingDisposable>(log, "adding");
  auto reentering = std::make_shared<LoggingDisposable>(log, "reentering");
  adding->onDispose = [&] {
    // The new item is logged before "reentering", so the collection already counts as disposed
    // while its first item is running, and Add disposes at once.
    disposables.Add(std::make_shared<LoggingDisposable>(log, "added-while-disposing"));
  };
  // The nested call must neither repeat an item nor cause "after" to be lost.
  reentering->onDispose = [&] { disposables.Dispose(); };
  disposables.Add(adding);
  disposables.Add(reentering);
  disposables.Add(std::make_shared<LoggingDisposable>(log, "after"));
  disposables.Dispose();
  EXPECT_EQ(log, (std::vector<std::string>{"adding", "added-while-disposing", "reentering", "after"}));
}

TEST(CompositeDisposableTest, DestroyingTheCollectionDisposesWhatItHolds) {
  engine::rx::Subject<int> subject;
  auto capture = std::make_shared<int>(0);
  {
    CompositeDisposable disposables;
    disposables.Add(subject.Subscribe([capture](int) {}));
  }
  EXPECT_FALSE(subject.HasObservers());
  EXPECT_EQ(capture.use_count(), 1);
}

TEST(CompositeDisposableTest, DisposingFromASubscriptionsOwnHandlerIsSafe) {
  engine::rx::Subject<int> subject;
  CompositeDisposable disposables;
  int calls = 0;
  disposables.Add(subject.Subscribe([&](int) {
    ++calls;
    disposables.Dispose();
  }));
  // This handler is next in line when the first one disposes the collection in the middle of a
  // delivery. It must be skipped for the value 1 already, which is why the count stays at 1.
  disposables.Add(subject.Subscribe([&](int) { ++calls; }));
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
