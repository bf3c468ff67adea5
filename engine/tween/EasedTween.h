#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

// A tween of fixed length with an ease and restart loops. By itself it shows nothing, which is all
// a delayed call needs; value tweens override Apply.
class EasedTween : public TweenState {
 public:
  // A negative duration counts as 0 (the tween ends as soon as it starts).
  explicit EasedTween(float duration) : _duration(duration > 0 ? duration : 0) {}

  // Shapes its progress (OutQuad unless set).
  void SetEase(Ease ease) { _ease = ease; }
  // Plays count times, each from the start values; a negative count loops until killed, 0 counts as 1.
  void SetLoops(int count) { _loops = count == 0 ? 1 : count; }
  // The length of one loop times the loops; 0 for a tween of no length, infinite when endless.
  double Duration() const override;

 protected:
  // Shows the tween at linear progress 0..1 through the current loop and its eased value; progress
  // is exactly 1 at the end.
  virtual void Apply(float progress, float eased);
  // Finds the progress through the current loop and applies it.
  void Play(double playTime) final;
  // Applies the end, even of an endless tween.
  void PlayToEnd() final;

 private:
  float _duration;
  Ease _ease = Ease::OutQuad;
  int _loops = 1;
};

}  // namespace engine::tween
