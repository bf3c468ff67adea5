/*
 * Drives Command through Execute and records what its subscribers receive. A live command runs
 * while its CanExecute property is true, and that property follows the boolean stream given to the
 * constructor, or stays true without one. The parameterised suite scripts stream values mixed with
 * presses. The other tests cover parameters, change notification, disposal, destruction and a
 * handler that executes its own command.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "Heard.h"
#include "engine/rx/Command.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace {

using engine::rx::Command;
using engine::rx::Subject;
using engine::rx::Subscription;
using engine::rx::Unit;

TEST(CommandTest, PlainCommandAlwaysExecutesAndNotifiesEachTime) {
  Command<> command;
  int executions = 0;
  command.Subscribe([&executions](const Unit&) { ++executions; });
  EXPECT_TRUE(command.CanExecute()->Value());
  EXPECT_TRUE(command.Execute());
  EXPECT_TRUE(command.Execute(Unit{}));
  EXPECT_EQ(executions, 2);
}

TEST(CommandTest, ParameterReachesTheSubscribers) {
  Command<int> command;
  Heard<int> heard;
  command.Subscribe(heard.Handler());
  command.Execute(3);
  // Without an argument the subscribers receive a value-initialised parameter, which is 0 for int.
  command.Execute();
  EXPECT_EQ(heard.values, (std::vector<int>{3, 0}));
}

// One step of a guarded command's life: the can-execute stream emits, or a button presses.
struct Step {
  // A set value makes this step an emission, and expectedExecuted is then ignored; an empty one
  // makes it a press.
  std::optional<bool> emit;
  bool expectedExecuted = false;  // for a press
};

struct GuardCase {
  const char* name;
  std::vector<Step> steps;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const GuardCase& c, std::ostream* os) {
  *os << c.name;
}

class CommandGuardTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(CommandGuardTest, ExecutesOnlyWhileTheStreamAllowsIt) {
  // A subject delivers nothing on subscription, so the command has to start out executable until
  // the first emission.
  Subject<bool> canExecute;
  Command<int> command(canExecute.AsObservable());
  Heard<int> heard;
  command.Subscribe(heard.Handler());
  std::vector<int> expectedHeard;
  int press = 0;
  for (const Step& step : GetParam().steps) {
    if (step.emit) {
      canExecute.OnNext(*step.emit);
      EXPECT_EQ(command.CanExecute()->Value(), *step.emit);
      continue;
    }
    // Blocked presses are numbered too, so the recorded values tell which press got through. In
    // ExecutesAgainAfterTrue press 1 is refused and press 2 runs, leaving {2}.
    ++press;
    EXPECT_EQ(command.Execute(press), step.expectedExecuted) << "press " << press;
    if (step.expectedExecuted) expectedHeard.push_back(press);
  }
  EXPECT_EQ(heard.values, expectedHeard);
}

Step Emit(bool value) {
  return Step{value};
}
Step Press(bool expectedExecuted) {
  return Step{std::nullopt, expectedExecuted};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandGuardTest,
    ::testing::Values(
        GuardCase{"ExecutesBeforeTheStreamEmitsAnything", {Press(true), Press(true)}},
        GuardCase{"IgnoresExecutionsAfterFalse", {Press(true), Emit(false), Press(false)}},
        GuardCase{"ExecutesAgainAfterTrue", {Emit(false), Press(false), Emit(true), Press(true)}},
        GuardCase{"RepeatedFalseStaysBlocked", {Emit(true), Emit(false), Emit(false), Press(false)}}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

TEST(CommandTest, GuardedByAFalsePropertyCannotExecuteFromTheStart) {
  // Unlike a subject, the property delivers its current false while the command is being
  // constructed, so even the first Execute is refused.
  auto enabled = std::make_shared<engine::rx::ReactiveProperty<bool>>(false);
  Command<> command(enabled->AsObservable());
  EXPECT_FALSE(command.CanExecute()->Value());
  EXPECT_FALSE(command.Execute());
  enabled->SetValue(true);
  EXPECT_TRUE(command.Execute());
}

TEST(CommandTest, CanExecuteStateNotifiesAButtonOfChanges) {
  Subject<bool> canExecute;
  Command<> command(canExecute.AsObservable());
  Heard<bool> interactable;
  command.CanExecute()->Subscribe(interactable.Handler());
  canExecute.OnNext(true);
  canExecute.OnNext(false);
  canExecute.OnNext(false);
  canExecute.OnNext(true);
  // Subscribing delivers the initial true. The emitted true and the second false change nothing
  // and are not repeated, so four emissions add only two more entries.
  EXPECT_EQ(interactable.values, (std::vector<bool>{true, false, true}));
}

TEST(CommandTest, DisposeEndsSubscriptionsAndTheCanExecuteSource) {
  Subject<bool> canExecute;
  Command<> command(canExecute.AsObservable());
  auto capture = std::make_shared<int>(0);
  int executions = 0;
  Subscription subscription = command.Subscribe([capture, &executions](const Unit&) { ++executions; });
  command.Dispose();
  EXPECT_FALSE(canExecute.HasObservers());
  EXPECT_TRUE(subscription.IsDisposed());
  // Disposing the command must also destroy the stored handler, which leaves the local pointer as
  // the only owner.
  EXPECT_EQ(capture.use_count(), 1);
  EXPECT_FALSE(command.Execute());
  // Subscribing to a disposed command hands back a subscription that is already disposed, so
  // callers need no special case.
  EXPECT_TRUE(command.Subscribe([&executions](const Unit&) { ++executions; }).IsDisposed());
  EXPECT_EQ(executions, 0);
}

TEST(CommandTest, DestroyedCommandLeavesItsSourceWithoutObservers) {
  Subject<bool> canExecute;
  { auto command = std::make_shared<Command<float>>(canExecute.AsObservable()); }
  EXPECT_FALSE(canExecute.HasObservers());
  // Emitting once more checks that the stream no longer calls into the destroyed command.
  canExecute.OnNext(false);
}

TEST(CommandTest, ExecutingFromItsOwnHandlerNests) {
  Command<int> command;
  Heard<int> heard;
  // The value is recorded before the nested Execute, so the order is 1, 2, 3 although the inner
  // calls finish first. The test on 3 ends the recursion.
  command.Subscribe([&](int value) {
    heard.values.push_back(value);
    if (value < 3) command.Execute(value + 1);
  });
  command.Execute(1);
  EXPECT_EQ(heard.values, (std::vector<int>{1, 2, 3}));
}

}  // namespace
