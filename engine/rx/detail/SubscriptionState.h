#pragma once

namespace engine::rx::detail {

// What a Subscription handle points at: one handler in a list, or a group of upstream subscriptions.
class SubscriptionState {
 public:
  virtual ~SubscriptionState() = default;

  // Stops further calls and releases the handler; safe after the source has died.
  virtual void Dispose() = 0;
  // True once disposed or once the source has ended the subscription.
  virtual bool IsDisposed() const = 0;

 protected:
  SubscriptionState() = default;
  SubscriptionState(const SubscriptionState&) = default;
  SubscriptionState& operator=(const SubscriptionState&) = default;
};

}  // namespace engine::rx::detail
