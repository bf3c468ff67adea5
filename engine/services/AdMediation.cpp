/*
 * Keeps the listeners for advertisement events and hands each event to those of its format, in
 * subscription order. Ids count up from 1 and removal does not free them for reuse, so a delivery
 * under way can tell by id whether a listener is still subscribed.
 */
#include "engine/services/AdMediation.h"

#include <algorithm>
#include <stdexcept>

namespace engine::services {

int AdMediation::Subscribe(AdFormat format, Listener listener) {
  _subscriptions.push_back({_nextId, format, std::make_shared<Listener>(std::move(listener))});
  return _nextId++;
}

void AdMediation::Unsubscribe(int id) {
  std::erase_if(_subscriptions, [id](const Subscription& subscription) { return subscription.id == id; });
}

void AdMediation::Raise(const AdUnitEvent& event) {
  // A listener may unsubscribe itself or others: work on a copy and skip those removed meanwhile.
  const std::vector<Subscription> subscriptions = _subscriptions;
  // A listener added during delivery is not in the copy and first hears the next event.
  for (const Subscription& subscription : subscriptions) {
    if (subscription.format != event.format) continue;
    const bool stillSubscribed =
        std::any_of(_subscriptions.begin(), _subscriptions.end(),
                    [&](const Subscription& current) { return current.id == subscription.id; });
    // The copy shares ownership of the function, so a listener that unsubscribes itself is not
    // destroyed while running.
    if (stillSubscribed) (*subscription.listener)(event);
  }
}

void AdMediation::RequireFullScreen(AdFormat format) {
  if (format == AdFormat::Banner) {
    throw std::invalid_argument("banners are created and shown with the banner operations");
  }
}

}  // namespace engine::services
