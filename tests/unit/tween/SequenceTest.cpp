/*
 * Tests how a Sequence places tweens, intervals and callbacks on one timeline and drives them as a
 * unit. The fixture's tweens write to plain floats, and Record makes callbacks that log a name and
 * the scene time into one shared list. Most tests build a sequence, run a number of 1/60 s frames,
 * then compare that list and the floats with the timeline worked out by hand. They also cover
 * ending a sequence early, losing a target object, and the tweens a sequence refuses.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "tests/unit/tween/TweenFixture.h"

namespace tween_test {
namespace {

using namespace engine::tween;

class SequenceTest : public TweenFixture {
 protected:
  struct Event {
    std::string name;
    float time;
  };

  // A linear tween of one of the test's values.
  Tween TweenOf(float& target, float end, float duration) {
    // Both lambdas keep a reference to target, so it must outlive the tween. The linear ease makes
    // the value at a given time a simple proportion.
    return To(
               scene, [&target] { return target; }, [&target](float v) { target = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  TweenState::Callback Record(std::string name) {
    // The time is read when the callback fires, not when it is made.
    return [this, name] { events.push_back({name, Now()}); };
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const Event& event : events) names.push_back(event.name);
    return names;
  }

  std::vector<Event> events;
  float a = 0, b = 0, c = 0, d = 0;
};

// The duration is the latest end on the timeline: c starts at 0.75 and lasts 0.5, giving 1.25. The
// insertions lie inside that span and do not lengthen it.
TEST_F(SequenceTest, ElementsRunInTimelineOrder) {
  const Sequence sequence =
      Sequence::Create(scene)
          .Append(TweenOf(a, 1, 0.5f).OnStart(Record("a start")).OnComplete(Record("a done")))  // 0 - 0.5
          .Join(TweenOf(b, 1, 0.25f).OnComplete(Record("b done")))                              // 0 - 0.25
          .AppendInterval(0.25f)                                                                // 0.5 - 0.75
          .AppendCallback(Record("callback"))                                                   // 0.75
          .Append(TweenOf(c, 1, 0.5f).OnStart(Record("c start")).OnComplete(Record("c done")))  // 0.75 - 1.25
          .Insert(0.1f, TweenOf(d, 1, 0.1f).OnStart(Record("d start")))                         // 0.1 - 0.2
          .InsertCallback(1, Record("inserted"))
          .OnStart(Record("sequence start"))
          .OnComplete(Record("sequence done"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);

  RunFrames(36);  // 0.6 s: c waits for its place, the runner must not drive it
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 0);
  FramesUntil([&] { return !sequence.IsActive(); });

  // Where two events share a time, the order still counts: the sequence starts before its first
  // element, the callback at 0.75 precedes c, which was appended after it, and the sequence
  // completes after its last element.
  const std::vector<std::string> expectedOrder = {"sequence start", "a start",      "d start", "b done",
                                                  "a done",         "callback",     "c start", "inserted",
                                                  "c done",         "sequence done"};
  EXPECT_EQ(EventNames(), expectedOrder);
  // Listed in the same order as expectedOrder. The size check below must stop the test on a
  // mismatch, or the loop could read past this array.
  const float expectedTimes[] = {0, 0, 0.1f, 0.25f, 0.5f, 0.75f, 0.75f, 1, 1.25f, 1.25f};
  ASSERT_EQ(events.size(), std::size(expectedTimes));
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_NEAR(events[i].time, expectedTimes[i], OneFrame) << events[i].name;
  }
  EXPECT_EQ(c, 1);
  EXPECT_EQ(d, 1);
}

// Append goes to the end of the timeline, 0.5, and not to the end of the joined tween at 0.25. So
// b starts at 0.5 + 0.25 = 0.75 and ends at 1.
TEST_F(SequenceTest, JoinFollowsTheLastPlacedElementAndNestedDelaysCount) {
  const Sequence sequence =
      Sequence::Create(scene)
          .AppendInterval(0.5f)
          .Join(TweenOf(a, 1, 0.25f).OnStart(Record("a start")))  // at the interval's start
          .Append(TweenOf(b, 1, 0.25f).SetDelay(0.25f).OnStart(Record("b start")));
  // The interval ends at 0.5; b waits its own delay after that.
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
  FramesUntil([&] { return !sequence.IsActive(); });
  ASSERT_EQ(EventNames(), (std::vector<std::string>{"a start", "b start"}));
  EXPECT_NEAR(events[0].time, 0, OneFrame);
  EXPECT_NEAR(events[1].time, 0.75f, OneFrame);
  // The sequence was made at time 0, so the scene time at its end is its duration.
  EXPECT_NEAR(Now(), 1.0f, OneFrame);
}

TEST_F(SequenceTest, KillCompleteFinishesEveryElementOnce) {
  // Handles are kept so that each nested tween can be asked afterwards whether it has ended.
  std::vector<Tween> nested = {TweenOf(a, 1, 0.5f).OnComplete(Record("a done")),
                               TweenOf(b, 2, 0.5f).OnStart(Record("b start")).OnComplete(Record("b done")),
                               TweenOf(c, 3, 0.5f).SetLoops(2).OnComplete(Record("c done"))};
  const Sequence sequence = Sequence::Create(scene)
                                .Append(nested[0])
                                .AppendCallback(Record("callback"))
                                .Append(nested[1])
                                .Append(nested[2])
                                .OnComplete(Record("sequence done"));
  // 15 frames are 0.25 s: a is half way, while b and c have not begun. Kill(true) must therefore
  // start and finish b, run the callback in its place, and complete c once despite its two loops.
  RunFrames(15);
  sequence.Kill(true);
  EXPECT_EQ(EventNames(),
            (std::vector<std::string>{"a done", "callback", "b start", "b done", "c done", "sequence done"}));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  for (const Tween& tween : nested) EXPECT_FALSE(tween.IsActive());
  // Neither more frames nor a second Complete may add to the six events.
  RunFrames(120);
  sequence.Complete();
  EXPECT_EQ(events.size(), 6u);
}

TEST_F(SequenceTest, KillStopsEveryElementWithoutCallbacks) {
  const Tween first = TweenOf(a, 1, 0.5f).OnComplete(Record("a done"));
  const Tween second = TweenOf(b, 1, 0.5f).OnStart(Record("b start"));
  const Sequence sequence = Sequence::Create(scene)
                                .Append(first)
                                .Append(second)
                                .AppendCallback(Record("callback"))
                                .OnComplete(Record("done"));
  // Half of a's 0.5 s, so a stays at 0.5 after the kill, and b, not yet reached, keeps its 0.
  RunFrames(15);
  sequence.Kill();
  RunFrames(120);
  EXPECT_TRUE(events.empty());
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, UnscaledSequenceRunsAtTimeScaleZero) {
  scene.GetTime().SetTimeScale(0);
  const Sequence sequence =
      Sequence::Create(scene).Append(TweenOf(a, 1, 0.25f)).AppendCallback(Record("callback"));
  // Set on the sequence only: the nested tween and the callback follow the sequence's clock. 20
  // frames are 0.33 s, enough for the 0.25 s tween.
  sequence.SetUpdate(true);
  RunFrames(20);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"callback"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ADestroyedNestedTargetDropsOnlyThatTween) {
  engine::GameObject& box = scene.CreateGameObject("Box");
  const Tween move = Move(box.GetTransform(), {1, 0, 0}, 1).OnComplete(Record("move done"));
  const Sequence sequence =
      Sequence::Create(scene).Append(move).Join(TweenOf(a, 1, 1)).AppendCallback(Record("callback"));
  RunFrames(10);
  // The joined tween of a lasts the full second, so the callback at 1 s still shows that the
  // timeline goes on without the lost tween.
  scene.Destroy(box);
  FramesUntil([&] { return !sequence.IsActive(); });
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"callback"}));
  EXPECT_EQ(a, 1);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(SequenceTest, ADestroyedSequenceTargetKillsItsTweens) {
  engine::GameObject& owner = scene.CreateGameObject("Owner");
  const Tween nested = TweenOf(a, 1, 1).OnComplete(Record("nested done"));
  const Sequence sequence =
      Sequence::Create(scene).Append(nested).AppendCallback(Record("callback")).SetTarget(owner);
  RunFrames(10);
  scene.Destroy(owner);
  RunFrames(90);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(nested.IsActive());
  // Ten frames bring a to about 0.17. A value under 0.5 after 90 more shows that it neither ran on
  // nor jumped to its end.
  EXPECT_LT(a, 0.5f);
}

TEST_F(SequenceTest, ANestedCallbackMayCompleteTheSequence) {
  // Declared before it is built so that the update callback can capture it by reference; by the
  // time frames run, it holds the real handle.
  Sequence sequence;
  sequence = Sequence::Create(scene)
                 .Append(TweenOf(a, 1, 0.5f).OnUpdate([&] {
                   // Ends the sequence from inside its own update, soon after 0.1 s. The condition
                   // stays true from then on, so the event list also proves that nothing runs
                   // twice.
                   if (a > 0.2f) sequence.Complete();
                 }))
                 .AppendCallback(Record("callback"))
                 .Append(TweenOf(b, 1, 0.5f).OnComplete(Record("b done")))
                 .OnComplete(Record("sequence done"));
  RunFrames(60);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"callback", "b done", "sequence done"}));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, RefusesTweensItCannotDriveAlone) {
  const Tween running = TweenOf(a, 1, 1);
  const Tween placed = TweenOf(c, 1, 1);
  const Sequence sequence = Sequence::Create(scene).Append(placed);
  // This frame starts both the free tween and the sequence. The endless tween is made afterwards,
  // so it is refused for its loops and not for having started.
  RunFrames(1);
  const Tween endless = TweenOf(b, 1, 1).SetLoops(-1);
  // The refusals in turn: already running, without an end, already in another sequence, an empty
  // handle, and a negative position.
  EXPECT_THROW(Sequence::Create(scene).Append(running), std::invalid_argument);
  EXPECT_THROW(Sequence::Create(scene).Append(endless), std::invalid_argument);
  EXPECT_THROW(Sequence::Create(scene).Append(placed), std::invalid_argument);
  EXPECT_THROW(Sequence::Create(scene).Append(Tween()), std::invalid_argument);
  EXPECT_THROW(Sequence::Create(scene).Insert(-1, TweenOf(d, 1, 1)), std::invalid_argument);
  // A started sequence is fixed.
  EXPECT_THROW(sequence.AppendInterval(1), std::logic_error);
  // A default-constructed sequence has nothing to append to.
  EXPECT_THROW(Sequence().AppendInterval(1), std::logic_error);
}

}  // namespace
}  // namespace tween_test
