#pragma once

#include <cstdint>

#include "engine/core/Rng.h"
#include "engine/input/Input.h"

namespace engine::input {

// Seeded random pointer events anywhere on the screen: taps, drags and holds, with short pauses
// between them. The same seed and screen size give the same events.
class MonkeyInput {
 public:
  MonkeyInput(std::uint64_t seed, int eventCount) : _rng(seed), _eventsLeft(eventCount) {}

  // Feeds this frame's part of the current event; call once a frame after Input::BeginFrame.
  void Advance(Input& input);
  bool Finished() const { return _eventsLeft <= 0 && _framesLeft == 0 && !_holding; }
  int EventsLeft() const { return _eventsLeft; }

 private:
  enum class Gesture { Pause, Tap, Drag, Hold };

  void StartNextEvent(Input& input);
  Vector2 RandomPoint(const Input& input);

  Rng _rng;
  int _eventsLeft;
  Gesture _gesture = Gesture::Pause;
  int _framesLeft = 0;
  int _framesTotal = 0;
  bool _holding = false;
  Vector2 _from{0, 0};
  Vector2 _to{0, 0};
};

}  // namespace engine::input
