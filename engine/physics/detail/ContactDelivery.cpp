/*
 * Turns each contact event into calls on the components at both sides of the pair. Deliver routes
 * an event by type to a trigger or a collision path, which prepares one callable per side, each
 * naming the opposite collider, and DeliverToSides runs them, first side first. Because callbacks
 * can change the scene, the event's colliders are checked again before each side. After an enter
 * the tracker learns which sides heard it, and that decides who hears the exit.
 */
#include "engine/physics/detail/ContactDelivery.h"

#include <exception>
#include <string>

#include "engine/core/FatalError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ContactTracker.h"

namespace engine::physics::detail {

namespace {

using Type = ContactEvent::Type;

// Calls every enabled component of the object; one failing callback does not stop the others.
template <class Call>
void NotifyObject(GameObject& object, const Call& call) {
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (!component.IsActiveAndEnabled()) continue;
    try {
      call(component);
    } catch (const FatalError&) {
      // Passed on, not logged: it leaves Deliver as well, so the remaining components and events
      // get no call.
      throw;
    } catch (const std::exception& e) {
      Log::Error(std::string("physics callback failed: ") + e.what());
    }
  }
}

Collision CollisionFor(Collider& other, const Vector3& impulse, const Vector3& relativeVelocity,
                       std::vector<ContactPoint> contacts) {
  return Collision{&other,           other.GetAttachedRigidbody(), &other.GetGameObject(), impulse,
                   relativeVelocity, std::move(contacts)};
}

std::vector<ContactPoint> Reversed(std::vector<ContactPoint> contacts) {
  // The parameter is a copy, so the event's own contacts keep the normals seen from First.
  for (ContactPoint& contact : contacts) contact.Normal = -contact.Normal;
  return contacts;
}

// The components of the collider's object and, when it is a child of a compound, of its body's object.
template <class Call>
void NotifySide(Collider& self, const Call& call) {
  GameObject& object = self.GetGameObject();
  Rigidbody* body = self.GetAttachedRigidbody();
  GameObject* bodyObject = body ? &body->GetGameObject() : nullptr;
  NotifyObject(object, call);
  // A collider on the body's own object would otherwise have its components called twice.
  if (bodyObject && bodyObject != &object) NotifyObject(*bodyObject, call);
}

bool IsExit(ContactEvent::Type type) {
  return type == Type::TriggerExit || type == Type::CollisionExit;
}

// Enters and stays go only to pairs whose colliders are both still in the world; exits to living ones.
bool MayTell(const ContactEvent& event) {
  // A collider destroyed by an earlier callback leaves its reference empty, which rules out exits
  // too.
  if (!event.First || !event.Second) return false;
  return IsExit(event.EventType) || (event.First->IsInWorld() && event.Second->IsInWorld());
}

}  // namespace

void ContactDelivery::Deliver(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& event : events) {
    if (!MayTell(event)) continue;
    Collider& first = *event.First.Get();
    Collider& second = *event.Second.Get();
    if (event.EventType == Type::CollisionEnter || event.EventType == Type::CollisionExit) {
      DeliverCollision(event, first, second);
    } else {
      DeliverTrigger(event, first, second);
    }
  }
}

template <class CallFirst, class CallSecond>
void ContactDelivery::DeliverToSides(const ContactEvent& event, const CallFirst& callFirst,
                                     const CallSecond& callSecond) {
  const bool exit = IsExit(event.EventType);
  // Each side's callbacks may remove either collider from the world.
  const bool toldFirst = (!exit || event.TellFirst) && MayTell(event);
  if (toldFirst) NotifySide(*event.First.Get(), callFirst);
  // Must be worked out after the first side's callbacks have run. If one of them takes Second out
  // of the world during an enter, toldFirst is true and toldSecond false, so the later exit goes
  // to First alone.
  const bool toldSecond = (!exit || event.TellSecond) && MayTell(event);
  if (toldSecond) NotifySide(*event.Second.Get(), callSecond);
  if (event.EventType == Type::TriggerEnter || event.EventType == Type::CollisionEnter)
    _tracker.MarkTold(event.PairIndex, toldFirst, toldSecond);
}

void ContactDelivery::DeliverTrigger(const ContactEvent& event, Collider& first, Collider& second) {
  // One member pointer serves both sides; stay is the default and the two tests below replace it
  // for enters and exits.
  void (Component::*hook)(Collider&) = &Component::OnTriggerStay;
  if (event.EventType == Type::TriggerEnter) hook = &Component::OnTriggerEnter;
  if (event.EventType == Type::TriggerExit) hook = &Component::OnTriggerExit;
  DeliverToSides(
      event, [&](Component& component) { (component.*hook)(second); },
      [&](Component& component) { (component.*hook)(first); });
}

void ContactDelivery::DeliverCollision(const ContactEvent& event, Collider& first, Collider& second) {
  const bool enter = event.EventType == Type::CollisionEnter;
  // Each side receives a Collision describing the other one, so First's copy names second and
  // keeps the event's signs, while Second's has impulse, velocity and normals negated.
  const Collision forFirst = CollisionFor(second, event.Impulse, event.RelativeVelocity, event.Contacts);
  const Collision forSecond =
      CollisionFor(first, -event.Impulse, -event.RelativeVelocity, Reversed(event.Contacts));
  // The returned callable holds the Collision by reference, so forFirst and forSecond must outlive
  // the DeliverToSides call.
  auto tell = [enter](const Collision& collision) {
    return [enter, &collision](Component& component) {
      if (enter) {
        component.OnCollisionEnter(collision);
      } else {
        component.OnCollisionExit(collision);
      }
    };
  };
  DeliverToSides(event, tell(forFirst), tell(forSecond));
}

}  // namespace engine::physics::detail
