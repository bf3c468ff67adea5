/*
 * Keeps tweens and callbacks sorted by start time and, as play time moves on, drives the tweens it
 * has reached and fires the callbacks. Elements can be added only before the first advance, so the
 * list cannot grow while Play walks it. A tween placed here is marked as nested, and killing or
 * releasing the sequence does the same to it.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine::tween {

void SequenceState::Insert(double atSeconds, const std::shared_ptr<TweenState>& tween) {
  // All checks run before MarkNested, so a rejected tween is left unmarked and the timeline
  // unchanged.
  CheckEditable(atSeconds);
  if (!tween) throw std::invalid_argument("cannot add an empty tween to a sequence");
  if (tween.get() == this) throw std::invalid_argument("a sequence cannot contain itself");
  if (tween->IsNested()) throw std::invalid_argument("the tween is already in a sequence");
  if (tween->HasAdvanced() || !tween->IsActive()) {
    throw std::invalid_argument("only a tween that has not run yet can join a sequence");
  }
  if (std::isinf(tween->Duration())) throw std::invalid_argument("an endless tween cannot join a sequence");
  tween->MarkNested();
  // Placed at 1 with delay 0.5 and length 2, a tween starts at 1.5 and ends at 3.5.
  const double startsAt = atSeconds + tween->Delay();
  Add({atSeconds, startsAt, tween, nullptr}, startsAt + tween->Duration());
}

void SequenceState::AppendInterval(double seconds) {
  // Written as a negation so that NaN is rejected too.
  if (!(seconds >= 0)) throw std::invalid_argument("an interval cannot be negative");
  CheckEditable(_duration);
  // A tween joined after an interval starts together with the pause, not after it.
  _lastPlacedAt = _duration;
  _duration += seconds;
}

void SequenceState::InsertCallback(double atSeconds, Callback callback) {
  CheckEditable(atSeconds);
  Add({atSeconds, atSeconds, nullptr, std::move(callback)}, atSeconds);
}

void SequenceState::CheckEditable(double atSeconds) const {
  if (HasAdvanced()) throw std::logic_error("a sequence cannot change once it has started");
  if (!(atSeconds >= 0)) throw std::invalid_argument("a sequence time cannot be negative");
}

void SequenceState::Add(Element element, double endsAt) {
  _lastPlacedAt = element.placedAt;
  _duration = std::max(_duration, endsAt);
  // upper_bound puts an element after those with the same start time, so ties play in the order
  // they were added.
  const auto at = std::upper_bound(_elements.begin(), _elements.end(), element.startsAt,
                                   [](double time, const Element& other) { return time < other.startsAt; });
  _elements.insert(at, std::move(element));
}

void SequenceState::Play(double playTime) {
  // By index: callbacks cannot add elements (the sequence has started) but may end the sequence.
  for (std::size_t i = 0; i < _elements.size() && IsActive(); ++i) {
    // The list is sorted by start, so nothing later is due either.
    if (_elements[i].startsAt > playTime) break;
    if (_elements[i].done) continue;
    if (_elements[i].callback) {
      // Marked done and moved to a local before the call, so it cannot fire twice and stays alive
      // even if the elements are cleared while it runs.
      _elements[i].done = true;
      Callback callback = std::move(_elements[i].callback);
      _elements[i].callback = nullptr;
      callback();
    } else {
      const std::shared_ptr<TweenState> tween = _elements[i].tween;
      // Time is counted from the placement, not from startsAt, so it still includes the tween's
      // own delay.
      tween->Goto(playTime - _elements[i].placedAt);
      _elements[i].done = !tween->IsActive();
    }
  }
}

void SequenceState::OnKilled() {
  // Passing false stops the tweens where they are instead of completing them.
  for (const Element& element : _elements) {
    if (element.tween) element.tween->Kill(false);
  }
}

void SequenceState::Release() {
  TweenState::Release();
  for (const Element& element : _elements) {
    if (element.tween) element.tween->Release();
  }
  // Also destroys callbacks that never fired, with anything they captured, such as a handle that
  // would keep this sequence alive.
  _elements.clear();
}

}  // namespace engine::tween
