#pragma once

#include <vector>

#include "engine/physics/detail/ContactEvent.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::physics::detail {

class ContactTracker;

// Sends a step's contact events to the components of both colliders' objects (and their bodies'
// objects), skipping colliders that left the world, or were destroyed, while earlier callbacks ran.
class ContactDelivery {
 public:
  explicit ContactDelivery(ContactTracker& tracker) : _tracker(tracker) {}

  // Delivers the events in order. Callbacks may change or destroy anything in the scene.
  void Deliver(const std::vector<ContactEvent>& events);

 private:
  template <class CallFirst, class CallSecond>
  void DeliverToSides(const ContactEvent& event, const CallFirst& callFirst, const CallSecond& callSecond);
  void DeliverTrigger(const ContactEvent& event, Collider& first, Collider& second);
  void DeliverCollision(const ContactEvent& event, Collider& first, Collider& second);

  ContactTracker& _tracker;
};

}  // namespace engine::physics::detail
