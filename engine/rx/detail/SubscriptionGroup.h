#pragma once

#include <vector>

#include "engine/rx/Subscription.h"
#include "engine/rx/detail/SubscriptionState.h"

namespace engine::rx::detail {

// One subscriber's subscriptions to several upstream sources, disposed together.
class SubscriptionGroup final : public SubscriptionState {
 public:
  explicit SubscriptionGroup(std::vector<Subscription> upstream) : _upstream(std::move(upstream)) {}

  // Disposes every upstream subscription in the order they were made.
  void Dispose() override;
  // True once disposed.
  bool IsDisposed() const override { return _disposed; }

 private:
  std::vector<Subscription> _upstream;
  bool _disposed = false;
};

}  // namespace engine::rx::detail
