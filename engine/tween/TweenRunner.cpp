/*
 * Advances the tweens of a scene from a frame hook, then sweeps out those that ended or moved into
 * a sequence. The two steps stay apart because callbacks may add or end tweens during the walk, so
 * nothing is erased until it is over.
 */
#include "engine/tween/TweenRunner.h"

#include <exception>
#include <string>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine::tween {

TweenRunner::TweenRunner(Scene& scene)
    : _scene(scene), _hookId(scene.AddFrameHook(FramePhase::Tweens, [this](float) { Advance(); })) {
  scene.Provide<TweenRunner>(*this);
}

// Unhooks first, so no pass can run while the tweens are being killed.
TweenRunner::~TweenRunner() {
  _scene.RemoveFrameHook(_hookId);
  _scene.Withdraw<TweenRunner>(*this);
  for (const std::shared_ptr<TweenState>& tween : _tweens) {
    tween->Kill(false);
    tween->Release();
  }
}

TweenRunner& TweenRunner::Of(Scene& scene) {
  return scene.Locate<TweenRunner>();
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
  _tweens.push_back(std::move(tween));
}

void TweenRunner::Advance() {
  const Time& time = _scene.GetTime();
  // Callbacks may add tweens (appended, so they wait for the next pass) or end any tween.
  const std::size_t count = _tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copies the pointer, because a callback that adds a tween may reallocate the vector and leave
    // a reference dangling.
    const std::shared_ptr<TweenState> tween = _tweens[i];
    if (tween->IsNested()) continue;
    try {
      tween->Advance(tween->IsUnscaled() ? time.unscaledDeltaTime() : time.deltaTime());
    } catch (const FatalError&) {
      throw;
    } catch (const std::exception& e) {
      Log::Error(std::string("tween callback failed, tween killed: ") + e.what());
      // Ends just the failing tween; the rest still advance in this pass.
      tween->Kill(false);
    } catch (...) {
      Log::Error("tween callback failed with an unknown error, tween killed");
      tween->Kill(false);
    }
  }
  std::erase_if(_tweens, [](const std::shared_ptr<TweenState>& tween) {
    // Nested tweens belong to their sequence from now on.
    if (tween->IsNested()) return true;
    if (tween->IsActive()) return false;
    // A tween whose object was destroyed is inactive but not yet killed, so this gives it its
    // OnKilled; for one already ended it does nothing.
    tween->Kill(false);
    tween->Release();
    return true;
  });
}

}  // namespace engine::tween
