/*
 * Forwards to the shared state; a handle without one counts as disposed.
 */
#include "engine/rx/Subscription.h"

namespace engine::rx {

void Subscription::Dispose() {
  if (_state) _state->Dispose();
}

bool Subscription::IsDisposed() const {
  return !_state || _state->IsDisposed();
}

}  // namespace engine::rx
