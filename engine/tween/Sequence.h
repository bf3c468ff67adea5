#pragma once

#include <memory>

#include "engine/tween/SequenceState.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Scene;
}

namespace engine::tween {

// A handle to a timeline of tweens and callbacks. Build it before the runner first advances it (in the
// frame it is made); a tween placed on it is driven by it alone. Kill(true) completes every tween on it and
// fires the callbacks it has not reached, each once.
class Sequence : public TweenHandle<Sequence, SequenceState> {
 public:
  // An empty handle: ignores calls, reads as inactive; adding to it throws std::logic_error.
  Sequence() = default;
  // A new, empty sequence on the scene's runner.
  static Sequence Create(Scene& scene);

  // Places the tween at the end of the timeline.
  Sequence Append(const Tween& tween) const;
  // Places the tween where the previous tween, interval or callback was placed.
  Sequence Join(const Tween& tween) const;
  // Places the tween at a time from the sequence's start.
  Sequence Insert(float atSeconds, const Tween& tween) const;
  // Lengthens the timeline by a pause.
  Sequence AppendInterval(float seconds) const;
  // Calls back at the end of the timeline so far.
  Sequence AppendCallback(TweenState::Callback callback) const;
  // Calls back at a time from the sequence's start.
  Sequence InsertCallback(float atSeconds, TweenState::Callback callback) const;

 private:
  explicit Sequence(std::shared_ptr<SequenceState> state) : TweenHandle(std::move(state)) {}
  SequenceState& Timeline() const;
};

}  // namespace engine::tween
