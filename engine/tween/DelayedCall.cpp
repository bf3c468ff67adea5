#include "engine/tween/DelayedCall.h"

#include <memory>
#include <utility>

#include "engine/tween/TweenRunner.h"

namespace engine::tween {

Tween DelayedCall(Scene& scene, float seconds, TweenState::Callback callback, bool unscaled) {
  // A tween of no length that shows nothing: its delay is the wait, its completion the call.
  auto state = std::make_shared<EasedTween>(0.0f);
  state->SetDelay(seconds);
  state->SetUnscaled(unscaled);
  state->SetOnComplete(std::move(callback));
  TweenRunner::Of(scene).Add(state);
  return Tween(state);
}

}  // namespace engine::tween
