/*
 * Holds a collider's settings and tells the scene's PhysicsWorld when a change affects its shape
 * or kind. Enabling joins that world and disabling leaves it; _inWorld and _record are written by
 * the world, not here.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyRecord.h"

namespace engine::physics {

namespace {

std::uint64_t NextColliderId() {
  static std::uint64_t next = 1;
  return next++;
}

}  // namespace

Collider::Collider() : _id(NextColliderId()) {}

void Collider::SetTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  Refresh();
}

void Collider::SetCenter(const Vector3& center) {
  if (_center == center) return;
  _center = center;
  Refresh();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
  if (_material == material) return;
  _material = material;
  // No Refresh here: the shape does not depend on the surface.
  if (Rigidbody* body = GetAttachedRigidbody()) body->WakeUp();
}

Rigidbody* Collider::GetAttachedRigidbody() const {
  return _record ? _record->GetRigidbody() : nullptr;
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = GetScene().TryLocate<PhysicsWorld>()) world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = GetScene().TryLocate<PhysicsWorld>()) world->RemoveCollider(*this);
}

void Collider::Refresh() {
  // Outside a world the setters only store; the values are read when the collider is next placed.
  if (!_inWorld) return;
  if (PhysicsWorld* world = GetScene().TryLocate<PhysicsWorld>()) world->RefreshCollider(*this);
}

}  // namespace engine::physics
