#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine::tween {

// A timeline of tweens and callbacks. It alone drives the tweens placed on it; each starts at its
// place plus its own delay. It lasts until the end of its last element.
class SequenceState : public TweenState {
 public:
  // Places a tween at the end of the timeline.
  void Append(const std::shared_ptr<TweenState>& tween) { Insert(_duration, tween); }
  // Places a tween where the last tween, interval or callback was placed.
  void Join(const std::shared_ptr<TweenState>& tween) { Insert(_lastPlacedAt, tween); }
  // Places a tween at a time. Throws std::invalid_argument for an empty, endless, started, killed or
  // already nested tween, or a negative time; std::logic_error once the sequence has started.
  void Insert(double atSeconds, const std::shared_ptr<TweenState>& tween);
  // Lengthens the timeline by seconds.
  void AppendInterval(double seconds);
  // Calls back at the end of the timeline.
  void AppendCallback(Callback callback) { InsertCallback(_duration, std::move(callback)); }
  // Calls back at a time.
  void InsertCallback(double atSeconds, Callback callback);

  // The end of its last element.
  double Duration() const override { return _duration; }
  // Frees the callbacks and the nested tweens.
  void Release() override;

 protected:
  // Runs, in start order, every element that has reached its start and is not done.
  void Play(double playTime) override;
  // Kills the nested tweens too.
  void OnKilled() override;

 private:
  struct Element {
    double placedAt;
    double startsAt;  // placedAt plus the tween's own delay
    std::shared_ptr<TweenState> tween;
    Callback callback;
    bool done = false;
  };

  void CheckEditable(double atSeconds) const;
  void Add(Element element, double endsAt);

  std::vector<Element> _elements;  // by start time; equal starts keep the order they were added in
  double _duration = 0;
  double _lastPlacedAt = 0;
};

}  // namespace engine::tween
