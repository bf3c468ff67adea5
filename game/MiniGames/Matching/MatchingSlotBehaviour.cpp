#include "game/MiniGames/Matching/MatchingSlotBehaviour.h"

#include "engine/physics/Rigidbody.h"

namespace Brindle::MiniGames::Matching {

namespace {

MatchingItemBehaviour* GoodOf(engine::physics::Collider& collider) {
  if (auto* body = collider.GetAttachedRigidbody()) return body->GetComponent<MatchingItemBehaviour>();
  return collider.GetComponentInParent<MatchingItemBehaviour>();
}

}  // namespace

void MatchingSlotBehaviour::OnTriggerEnter(engine::physics::Collider& other) {
  if (!item) item = GoodOf(other);
}

void MatchingSlotBehaviour::OnTriggerStay(engine::physics::Collider& other) {
  // A good that came in while the slot was busy reports no entry once it is free: held there, it
  // would never be taken.
  if (!item) item = GoodOf(other);
}

void MatchingSlotBehaviour::OnTriggerExit(engine::physics::Collider& other) {
  MatchingItemBehaviour* good = GoodOf(other);
  // A snapped good turns kinematic, and the physics stops seeing it in the trigger it sits in.
  if (good && good == item.Get() && !good->IsSnapped()->Value()) item = nullptr;
}

}  // namespace Brindle::MiniGames::Matching
