/*
 * Pins down how ReactiveBehaviourBase caches values under a property name and how it delays
 * actions. The first successful call under a name runs the initializer and stores its result;
 * later calls return that result. Probe makes the protected helpers public, and the fixture places
 * it in a real scene, so destruction and delays follow the scene's frames. The tests also cover
 * missing arguments, throwing callbacks, and what survives once the component is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/rx/Subject.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "support/LogCapture.h"

using Brindle::Common::ReactiveBehaviourBase;
using engine::rx::ReactiveProperty;

namespace {

constexpr float Dt = 1.0f / 60.0f;

// Opens the protected members to the tests, as a derived game component sees them.
class Probe : public ReactiveBehaviourBase {
 public:
  using ReactiveBehaviourBase::AddDisposable;
  using ReactiveBehaviourBase::DelayCoroutine;
  using ReactiveBehaviourBase::Lazy;
  using ReactiveBehaviourBase::LazyComponent;
  using ReactiveBehaviourBase::LazyRORP;
  using ReactiveBehaviourBase::LazyRORPFrom;
  using ReactiveBehaviourBase::LazyRP;
  using ReactiveBehaviourBase::LazyRPInit;

  std::vector<int> heard;

  // The handler is attached when the property is created and hears the initial 5 right then. Later
  // calls return the same property without attaching it again.
  std::shared_ptr<ReactiveProperty<int>> Score() {
    return LazyRP<int>("Score", 5, [this](const int& value) { heard.push_back(value); });
  }
};

class Sibling : public engine::Component {};

class ReactiveBehaviourBaseTest : public ::testing::Test {
 protected:
  // The order of these members matters: the object is created from the scene and the probe from
  // the object.
  engine::Scene scene;
  engine::GameObject& object = scene.CreateGameObject("probe");
  Probe& probe = object.AddComponent<Probe>();
};

TEST_F(ReactiveBehaviourBaseTest, LazyRPIsMadeOnceAndItsHandlerHearsDistinctValues) {
  auto first = probe.Score();
  auto second = probe.Score();
  EXPECT_EQ(first, second);
  EXPECT_THAT(probe.heard, testing::ElementsAre(5));
  // Setting an equal value notifies nobody, so of 5, 7, 7, 2 only 7 and 2 reach the handler after
  // the initial 5.
  first->SetValue(5);
  first->SetValue(7);
  first->SetValue(7);
  first->SetValue(2);
  EXPECT_THAT(probe.heard, testing::ElementsAre(5, 7, 2));
  // Arguments of later accesses are ignored.
  EXPECT_EQ(probe.LazyRP<int>("Score", 100)->Value(), 2);
}

TEST_F(ReactiveBehaviourBaseTest, DestroyingTheComponentEndsLazyRPButNotLazyRORPFromAStream) {
  engine::rx::Subject<int> source;
  auto score = probe.Score();
  std::vector<int> followed;
  auto follower = probe.LazyRORPFrom<int>(
      "Follower", [&] { return source.AsObservable(); },
      [&](const int& value) { followed.push_back(value); });
  std::vector<int> outside;
  // A second listener subscribes directly to the property. If it too hears nothing after the
  // destruction, the property itself was disposed, not just the handler given to LazyRP.
  score->Subscribe([&](const int& value) { outside.push_back(value); });

  scene.Destroy(probe);
  // Destroy is deferred to the end of the frame, so a frame has to run before the component is
  // really gone.
  scene.Frame(Dt);
  score->SetValue(9);
  source.OnNext(4);
  EXPECT_THAT(outside, testing::ElementsAre(5)) << "a disposed property notifies nobody";
  // The follower is fed by the outside stream and still takes the 4. Its handler heard nothing
  // earlier, because a Subject has no value to deliver on subscribing.
  EXPECT_EQ(follower->Value(), 4);
  EXPECT_THAT(followed, testing::ElementsAre(4));
}

TEST_F(ReactiveBehaviourBaseTest, MissingArgumentsRaiseFixedTextsWithoutLogging) {
  testsupport::LogCapture log;
  const std::function<int()> none;
  // Only std::invalid_argument is caught. An exception of another type leaves the lambda and fails
  // the test, so the type is checked along with the text.
  const auto expectError = [](const std::function<void()>& call, const std::string& text) {
    try {
      call();
      ADD_FAILURE() << "no error for: " << text;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), text);
    }
  };
  expectError([&] { probe.Lazy<int>("", [] { return 1; }); }, "propertyName must be designated.");
  // Both arguments are missing here, and the name is reported: it is checked before the
  // initializer.
  expectError([&] { probe.Lazy<int>("", none); }, "propertyName must be designated.");
  expectError([&] { probe.Lazy<int>("Value", none); }, "initializer must be not null.");
  expectError([&] { probe.LazyRP<int>("", 3); }, "propertyName must be designated.");
  expectError([&] { probe.LazyRPInit<int>("Value", none); }, "initializer must be not null.");
  expectError([&] { probe.LazyRORPFrom<int>("Value", {}); }, "initializer must be not null.");
  expectError([&] { probe.LazyComponent<Sibling>(""); }, "propertyName must be designated.");
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  EXPECT_EQ(probe.Lazy<int>("Value", [] { return 8; }), 8) << "nothing was stored by the failed calls";
}

TEST_F(ReactiveBehaviourBaseTest, FailuresAreLoggedAndRaisedAgain) {
  testsupport::LogCapture log;
  probe.Lazy<int>("Shared", [] { return 1; });
  // One store serves values of different types. "Shared" already holds an int, so asking for a
  // string under that name fails in the cast instead of running the new initializer.
  EXPECT_THROW(probe.Lazy<std::string>("Shared", [] { return std::string("x"); }), std::bad_any_cast);
  ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0], testing::HasSubstr(".Lazy"));
  EXPECT_THAT(log.Texts(engine::LogLevel::Error)[0], testing::HasSubstr("bad_any_cast"));

  int attempts = 0;
  const std::function<int()> flaky = [&]() -> int {
    if (++attempts == 1) throw std::runtime_error("not yet");
    return 42;
  };
  // The first attempt throws and leaves the name free, so the second call runs the initializer
  // again and gets 42.
  EXPECT_THROW(probe.Lazy<int>("Flaky", flaky), std::runtime_error);
  EXPECT_EQ(probe.Lazy<int>("Flaky", flaky), 42) << "a failed initializer stores nothing";
  EXPECT_EQ(attempts, 2);

  int afterRuns = 0;
  const std::function<void(const int&)> failingAfter = [&](const int&) {
    ++afterRuns;
    throw std::runtime_error("after failed");
  };
  // The after action runs once the value is stored. Its exception reaches the caller, but the 3
  // stays, so the next call neither yields 4 nor runs the action again.
  EXPECT_THROW(probe.Lazy<int>(
                   "After", [] { return 3; }, failingAfter),
               std::runtime_error);
  EXPECT_EQ(probe.Lazy<int>(
                "After", [] { return 4; }, failingAfter),
            3)
      << "the value stays stored";
  EXPECT_EQ(afterRuns, 1);
  // One entry each for the failed cast, the flaky initializer and the after action. The calls that
  // succeeded added none.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 3u);
}

TEST_F(ReactiveBehaviourBaseTest, AfterActionSeesTheStoredValue) {
  int seenInside = 0;
  // The action asks for its own property while it is still being set up. If the value were stored
  // only afterwards, the inner call would use its own initializer and see -1.
  probe.Lazy<int>(
      "Self", [] { return 11; },
      [&](const int&) { seenInside = probe.Lazy<int>("Self", [] { return -1; }); });
  EXPECT_EQ(seenInside, 11);
}

TEST_F(ReactiveBehaviourBaseTest, LazyComponentLooksOnceAndRemembersAMissingOne) {
  EXPECT_EQ(probe.LazyComponent<Sibling>("Sibling"), nullptr);
  object.AddComponent<Sibling>();
  // The null result was cached under this name, so adding the component later changes nothing. A
  // fresh name triggers a new search and finds it.
  EXPECT_EQ(probe.LazyComponent<Sibling>("Sibling"), nullptr);
  EXPECT_NE(probe.LazyComponent<Sibling>("Sibling2"), nullptr);
}

TEST_F(ReactiveBehaviourBaseTest, LazyRORPValueFormCallsItsHandlerAtOnce) {
  std::vector<bool> heard;
  auto flag = probe.LazyRORP<bool>("Flag", true, [&](const bool& value) { heard.push_back(value); });
  EXPECT_TRUE(flag->Value());
  EXPECT_THAT(heard, testing::ElementsAre(true));
}

TEST_F(ReactiveBehaviourBaseTest, DelayCoroutineTiming) {
  std::vector<std::string> ran;
  // The type of the first argument picks the overload: an int counts frames, a float counts
  // seconds. Writing 0.0f instead of 0 therefore changes when the action runs.
  probe.DelayCoroutine(0, [&] { ran.push_back("0 frames"); });
  EXPECT_THAT(ran, testing::ElementsAre("0 frames")) << "0 frames runs inside the call";
  probe.DelayCoroutine(1, [&] { ran.push_back("1 frame"); });
  probe.DelayCoroutine(0.0f, [&] { ran.push_back("0 seconds"); });
  EXPECT_EQ(ran.size(), 1u) << "the seconds form never runs inside the call";
  auto stopped = probe.DelayCoroutine(1, [&] { ran.push_back("stopped"); });
  stopped.Stop();
  scene.Frame(Dt);
  EXPECT_THAT(ran, testing::ElementsAre("0 frames", "1 frame", "0 seconds"));

  probe.DelayCoroutine(0.5f, [&] { ran.push_back("half a second"); });
  // Half a second is 30 frames of 1/60 s: after 29 the action is still pending, and the next frame
  // runs it.
  for (int i = 0; i < 29; ++i) scene.Frame(Dt);
  EXPECT_EQ(ran.size(), 3u);
  scene.Frame(Dt);
  EXPECT_EQ(ran.back(), "half a second");
}

TEST_F(ReactiveBehaviourBaseTest, DelayedActionsDieWithTheirComponent) {
  bool ran = false;
  // Two frames are needed: the component goes at the end of the first, before the action falls due
  // in the second.
  probe.DelayCoroutine(2, [&] { ran = true; });
  scene.Destroy(probe);
  for (int i = 0; i < 5; ++i) scene.Frame(Dt);
  EXPECT_FALSE(ran);
}

}  // namespace
