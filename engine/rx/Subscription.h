#pragma once

#include <memory>

#include "engine/rx/IDisposable.h"
#include "engine/rx/detail/SubscriptionState.h"

namespace engine::rx {

// The result of every Subscribe: a copyable handle whose copies share one subscription. Dropping a
// handle does not unsubscribe; a subscription lives as long as its source unless it is disposed.
class Subscription : public IDisposable {
 public:
  // A subscription that is already disposed, as returned by a source that has ended.
  Subscription() = default;
  // Wraps the state an observable made for one subscriber.
  explicit Subscription(std::shared_ptr<detail::SubscriptionState> state) : _state(std::move(state)) {}
  Subscription(const Subscription&) = default;
  Subscription& operator=(const Subscription&) = default;
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;
  ~Subscription() override = default;

  // Stops further calls and releases the handler; a no-op when already disposed or the source is gone.
  void Dispose() override;
  // True once disposed here, through a copy, or by the source ending it.
  bool IsDisposed() const;

 private:
  std::shared_ptr<detail::SubscriptionState> _state;
};

}  // namespace engine::rx
