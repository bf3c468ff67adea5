#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine {
class Scene;
}

namespace engine::tween {

// Calls back once seconds have passed (game time, or real time when unscaled, which goes on while
// the time scale is 0). The handle can kill it or fire it early with Complete().
Tween DelayedCall(Scene& scene, float seconds, TweenState::Callback callback, bool unscaled = false);

}  // namespace engine::tween
