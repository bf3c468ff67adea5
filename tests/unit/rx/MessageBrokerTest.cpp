/*
 * Checks MessageBroker, which passes a published value to the receivers subscribed for that type.
 * Tests subscribe through Receive, publish plain structs and compare a log or a counter. They fix
 * the delivery order, exact type matching, the loss of messages nobody receives, and publishing
 * from inside a handler. Most use a local broker; the last one uses the shared default and so has
 * to clean up after itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/MessageBroker.h"

namespace {

using engine::rx::MessageBroker;
using engine::rx::Subscription;

// "tag" followed by the number, built by appending (GCC 12 misreports "literal" + std::string at -O2).
std::string Tagged(const char* tag, int number) {
  return std::string(tag).append(std::to_string(number));
}

struct CoinsEarned {
  int amount;
};
struct StageCleared {
  int stage;
};
struct BaseMessage {
  int id;
};
// Adds nothing to its base, so only the type can tell the two apart when a message is routed.
struct DerivedMessage : BaseMessage {};

TEST(MessageBrokerTest, DeliversToReceiversOfExactlyTheTypeInSubscriptionOrder) {
  MessageBroker broker;
  std::vector<std::string> log;
  broker.Receive<CoinsEarned>().Subscribe(
      [&](const CoinsEarned& m) { log.push_back(Tagged("a", m.amount)); });
  broker.Receive<StageCleared>().Subscribe(
      [&](const StageCleared& m) { log.push_back(Tagged("s", m.stage)); });
  broker.Receive<CoinsEarned>().Subscribe(
      [&](const CoinsEarned& m) { log.push_back(Tagged("b", m.amount)); });
  broker.Receive<BaseMessage>().Subscribe([&](const BaseMessage& m) { log.push_back(Tagged("base", m.id)); });

  broker.Publish(CoinsEarned{5});
  broker.Publish(StageCleared{2});
  // The inner braces initialise the base part. The 9 never reaches the log, because a receiver of
  // the base type does not get derived messages.
  broker.Publish(DerivedMessage{{9}});
  broker.Publish(BaseMessage{1});
  EXPECT_EQ(log, (std::vector<std::string>{"a5", "b5", "s2", "base1"}));
}

TEST(MessageBrokerTest, PublishingWithoutReceiversDoesNothing) {
  MessageBroker broker;
  // A message without receivers is dropped, not kept: the receiver added below starts at 0 and
  // counts only the second message.
  broker.Publish(CoinsEarned{1});
  int received = 0;
  broker.Receive<CoinsEarned>().Subscribe([&](const CoinsEarned&) { ++received; });
  EXPECT_EQ(received, 0);
  broker.Publish(CoinsEarned{2});
  EXPECT_EQ(received, 1);
}

TEST(MessageBrokerTest, DisposedReceiverHearsNoMore) {
  MessageBroker broker;
  int received = 0;
  Subscription subscription =
      broker.Receive<CoinsEarned>().Subscribe([&](const CoinsEarned&) { ++received; });
  broker.Publish(CoinsEarned{1});
  subscription.Dispose();
  broker.Publish(CoinsEarned{1});
  EXPECT_EQ(received, 1);
}

TEST(MessageBrokerTest, ReceiverMayPublishAndReceiveNewTypesWhileHandlingAMessage) {
  MessageBroker broker;
  std::vector<std::string> log;
  // Being local to this test, the type is new to the broker when the handler asks for it, so a
  // type is added while a Publish is still running.
  struct LateMessage {};
  broker.Receive<StageCleared>().Subscribe([&](const StageCleared&) { log.push_back("cleared"); });
  broker.Receive<CoinsEarned>().Subscribe([&](const CoinsEarned&) {
    log.push_back("coins");
    broker.Receive<LateMessage>().Subscribe([&](const LateMessage&) { log.push_back("late"); });
    // The nested message is delivered before this call returns, which places "cleared" between
    // "coins" and "late".
    broker.Publish(StageCleared{1});
  });
  broker.Publish(CoinsEarned{1});
  broker.Publish(LateMessage{});
  EXPECT_EQ(log, (std::vector<std::string>{"coins", "cleared", "late"}));
}

TEST(MessageBrokerTest, DefaultIsOneProcessWideBroker) {
  // A type local to this test keeps other users of the shared broker from affecting the total.
  struct DefaultOnlyMessage {
    int value;
  };
  int received = 0;
  Subscription subscription = MessageBroker::Default().Receive<DefaultOnlyMessage>().Subscribe(
      [&](const DefaultOnlyMessage& m) { received += m.value; });
  EXPECT_EQ(&MessageBroker::Default(), &MessageBroker::Default());
  MessageBroker::Default().Publish(DefaultOnlyMessage{4});
  // The shared broker outlives this test and the handler refers to a local variable, so the
  // subscription must end here. If it did not, the next message would raise the total from 4 to 8.
  subscription.Dispose();
  MessageBroker::Default().Publish(DefaultOnlyMessage{4});
  EXPECT_EQ(received, 4);
}

}  // namespace
