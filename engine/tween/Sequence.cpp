/*
 * Forwards each building call to the shared SequenceState and returns a copy of the handle, so
 * calls can be chained. The methods are const because they change that shared state and not the
 * handle.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>
#include <utility>

#include "engine/tween/TweenRunner.h"

namespace engine::tween {

Sequence Sequence::Create(Scene& scene) {
  auto state = std::make_shared<SequenceState>();
  // The runner gets the sequence while it is still empty, so it must be filled before the runner
  // first advances it.
  TweenRunner::Of(scene).Add(state);
  return Sequence(state);
}

Sequence Sequence::Append(const Tween& tween) const {
  Timeline().Append(tween._state);
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  Timeline().Join(tween._state);
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  // An empty tween handle passes a null state, which SequenceState::Insert rejects with
  // std::invalid_argument.
  Timeline().Insert(atSeconds, tween._state);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  Timeline().AppendInterval(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(TweenState::Callback callback) const {
  Timeline().AppendCallback(std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, TweenState::Callback callback) const {
  Timeline().InsertCallback(atSeconds, std::move(callback));
  return *this;
}

SequenceState& Sequence::Timeline() const {
  // Adding to nothing would silently leave the tween to run on its own.
  if (!_state) throw std::logic_error("cannot add to an empty sequence handle");
  return *_state;
}

}  // namespace engine::tween
