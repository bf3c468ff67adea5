#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {
class Scene;
}

namespace engine::tween {

// Advances the tweens of one scene, once a frame in the Tweens phase: scaled ones by the frame's
// game time, unscaled ones by its real time. Make one per scene, after the scene and destroyed
// before it; it provides itself to the scene so builders can find it.
class TweenRunner {
 public:
  // Hooks into the scene's Tweens phase and provides itself to the scene.
  explicit TweenRunner(Scene& scene);
  // Unhooks, withdraws itself from the scene, and kills every tween it holds, without callbacks.
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // The runner provided to the scene; throws std::logic_error when there is none.
  static TweenRunner& Of(Scene& scene);

  // Takes a new tween. It is first advanced by the runner's next pass: later this frame when made
  // before the Tweens phase, next frame when made during it (from a tween callback).
  void Add(std::shared_ptr<TweenState> tween);
  // Tweens held, including those that ended since the last pass.
  std::size_t Count() const { return _tweens.size(); }

 private:
  void Advance();

  Scene& _scene;
  int _hookId;
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace engine::tween
