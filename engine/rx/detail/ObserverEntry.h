#pragma once

#include <functional>
#include <utility>

#include "engine/rx/detail/SubscriptionState.h"

namespace engine::rx::detail {

template <class T>
class ObserverList;

// One subscribed handler. The list and every Subscription handle share it, so a handle never dangles;
// the list forgets it (and drops the handler's captures) when either side ends the subscription.
template <class T>
class ObserverEntry final : public SubscriptionState {
 public:
  using Handler = std::function<void(const T&)>;

  ObserverEntry(ObserverList<T>& owner, Handler handler) : _owner(&owner), _handler(std::move(handler)) {}

  // Stops further calls; the owning list releases the handler as soon as no notification is running.
  void Dispose() override {
    if (_disposed) return;
    _disposed = true;
    if (ObserverList<T>* owner = std::exchange(_owner, nullptr)) owner->Remove(*this);
  }
  // True once disposed by a handle or ended by the source.
  bool IsDisposed() const override { return _disposed; }

  // Calls the handler; only the owning list does this.
  void Invoke(const T& value) { _handler(value); }
  // Marks the entry ended by its source, which no longer needs to be told about the disposal.
  void Orphan() {
    _disposed = true;
    _owner = nullptr;
  }
  // Destroys the handler and with it everything it captured.
  void ReleaseHandler() {
    Handler released;
    released.swap(_handler);
  }

 private:
  ObserverList<T>* _owner;
  Handler _handler;
  bool _disposed = false;
};

}  // namespace engine::rx::detail
