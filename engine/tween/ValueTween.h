#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/EasedTween.h"
#include "engine/tween/Interpolate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
class Scene;
}

namespace engine::tween {

// Drives one value through a getter and a setter, from the value it has when the tween starts to a
// fixed end value.
template <class T>
class ValueTween : public EasedTween {
 public:
  // getter is read when the tween starts; setter gets every step's value.
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : EasedTween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

 protected:
  // Reads the start value.
  void Capture() override { _start = _getter(); }
  // For tweens whose end is only known when they start.
  void SetEnd(const T& end) { _end = end; }
  // Sets the blended value, or the end value itself at the end.
  void Apply(float progress, float eased) override {
    _setter(progress >= 1 ? _end : Interpolate(_start, _end, eased));
  }

 private:
  std::function<T()> _getter;
  std::function<void(T)> _setter;
  T _start{};
  T _end;
};

// Tweens whatever getter and setter reach (float, int, Vector2, Vector3, Color or Quaternion, as the
// getter returns) to end over duration seconds. Nothing ties it to an object: use SetTarget when the
// setter reaches into one.
template <class Getter, class Setter>
Tween To(Scene& scene, Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> end,
         float duration) {
  using Value = std::decay_t<std::invoke_result_t<Getter&>>;
  auto state = std::make_shared<ValueTween<Value>>(std::move(getter), std::move(setter), end, duration);
  TweenRunner::Of(scene).Add(state);
  return Tween(state);
}

}  // namespace engine::tween
