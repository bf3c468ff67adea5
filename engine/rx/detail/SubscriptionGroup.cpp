#include "engine/rx/detail/SubscriptionGroup.h"

#include <utility>

namespace engine::rx::detail {

void SubscriptionGroup::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Moved out first: an upstream handler's captures may hold this group and re-enter it while released.
  std::vector<Subscription> upstream = std::exchange(_upstream, {});
  for (Subscription& subscription : upstream) subscription.Dispose();
}

}  // namespace engine::rx::detail
