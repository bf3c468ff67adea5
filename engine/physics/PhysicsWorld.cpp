/*
 * Keeps a record for each body and for each static collider or trigger that has a shape, and
 * mirrors it between the scene and Bullet. Solid colliders under a body share its record as one
 * compound; PlaceCollider, DetachCollider and Rebuild move them between records as their owners
 * change. A step pushes transforms in, simulates, pulls poses back and then delivers contacts.
 * Colliders and bodies point at their record, so those pointers are cleared before it is
 * destroyed, and a record leaves Bullet while its shape changes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/ContactDelivery.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/ContinuousSweep.h"
#include "engine/physics/detail/PoseSync.h"
#include "engine/physics/detail/ProximityProbe.h"

namespace engine::physics {

using detail::BodyRecord;
using detail::FromBullet;

namespace {

// Bullet works in single precision; rays longer than this lose accuracy for nothing in a shop.
constexpr float LongestRay = 10000;

void CheckLayer(int layer) {
  if (layer < 0 || layer > 31)
    throw std::out_of_range("layer must be in 0..31, got " + std::to_string(layer));
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : _scene(scene),
      _stepLength(scene.GetTime().fixedDeltaTime()),
      _bullet(std::make_unique<detail::BulletScene>()),
      _contacts(std::make_unique<detail::ContactTracker>()),
      _sweep(std::make_unique<detail::ContinuousSweep>()),
      _probe(std::make_unique<detail::ProximityProbe>()) {
  _bullet->SetGravity(_gravity);
  _hookId = scene.AddFrameHook(FramePhase::PhysicsStep, [this](float deltaTime) { Step(deltaTime); });
  scene.Provide<PhysicsWorld>(*this);
  for (GameObject* root : scene.RootObjects()) {
    // Bodies come before colliders because OwnerOf sees only bodies already in this world;
    // colliders taken first would be placed as static and then have to move.
    for (Rigidbody* body : root->GetComponentsInChildren<Rigidbody>()) {
      if (body->IsActiveAndEnabled()) AddRigidbody(*body);
    }
    for (Collider* collider : root->GetComponentsInChildren<Collider>()) {
      if (collider->IsActiveAndEnabled()) AddCollider(*collider);
    }
  }
}

PhysicsWorld::~PhysicsWorld() {
  // The hook captures this, so it must not outlive the world.
  _scene.RemoveFrameHook(_hookId);
  _scene.Withdraw<PhysicsWorld>(*this);
  for (const auto& record : _records) {
    if (record->GetKind() == BodyRecord::Kind::Body) {
      Rigidbody& body = *record->GetRigidbody();
      // The motion is saved in the component, and AddRigidbody starts from it if the body joins a
      // world again.
      body._velocity = FromBullet(record->Body()->getLinearVelocity());
      body._angularVelocity = FromBullet(record->Body()->getAngularVelocity());
      body._record = nullptr;
      body._world = nullptr;
    }
    _bullet->Remove(*record);
  }
  // This list also holds colliders without a record, which PlaceCollider found empty, so walking
  // the records would not reach them.
  for (Collider* collider : _colliders) {
    collider->_inWorld = false;
    collider->_record = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
  return scene.Locate<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  _gravity = gravity;
  _bullet->SetGravity(gravity);
}

void PhysicsWorld::SetDefaultContactOffset(float offset) {
  _contactOffset = std::max(0.0f, offset);
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  CheckLayer(layerA);
  CheckLayer(layerB);
  return _bullet->LayersCollide(layerA, layerB);
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  CheckLayer(layerA);
  CheckLayer(layerB);
  if (GetLayerCollision(layerA, layerB) == collide) return;
  _bullet->SetLayersCollide(layerA, layerB, collide);
  // Bullet applies layer filters when it first pairs two objects, so pairs it already holds would
  // keep the old answer without a fresh add.
  for (const auto& record : _records) {
    _bullet->Remove(*record);
    _bullet->Add(*record);
  }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                TriggerQuery triggers) {
  const float length = glm::length(direction);
  // Written as !(x > 0) so that NaN is turned away too; x <= 0 would let it through.
  if (!(length > 0) || !(maxDistance > 0) || layerMask == 0) return std::nullopt;
  // Pushes moves made since the last step, so the ray meets current poses. The loop goes by index
  // because a rebuild can erase records, which would invalidate an iterator.
  for (std::size_t i = 0; i < _records.size(); ++i) SyncFromTransform(*_records[i]);
  const float distance = std::min(maxDistance, LongestRay);
  // Dividing by the length makes the direction's size irrelevant: from (0, 1, 0) along (0, 0, 2)
  // with maxDistance 5 the ray ends at (0, 1, 5).
  return _bullet->Raycast(origin, origin + direction / length * distance, layerMask,
                          triggers == TriggerQuery::Collide);
}

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider._inWorld) return;
  // Set before placing, because SolidCollidersOf skips colliders outside the world and the body's
  // rebuild would leave this one out.
  collider._inWorld = true;
  _colliders.push_back(&collider);
  PlaceCollider(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (!collider._inWorld) return;
  // Cleared before detaching, or the body's rebuild would gather the collider again.
  collider._inWorld = false;
  std::erase(_colliders, &collider);
  DetachCollider(collider);
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
  if (!collider._inWorld) return;
  // Detaching and placing afresh lets a changed trigger flag move the collider between a body's
  // compound and a record of its own.
  DetachCollider(collider);
  PlaceCollider(collider);
}

void PhysicsWorld::AddRigidbody(Rigidbody& body) {
  if (body._record) return;
  auto made = std::make_unique<BodyRecord>(body, std::vector<Collider*>{});
  BodyRecord& record = *made;
  body._record = &record;
  body._world = this;
  record.ConfigureBody(_stepLength, _gravity);
  const Transform& transform = body.GetTransform();
  record.SyncedPosition = transform.GetPosition();
  record.SyncedRotation = transform.GetRotation();
  btRigidBody& bullet = *record.Body();
  bullet.setWorldTransform(record.PoseFromTransforms());
  // Bullet derives a kinematic body's velocity from the change since this transform, so an old
  // value would read as a sudden jump.
  bullet.setInterpolationWorldTransform(bullet.getWorldTransform());
  Insert(std::move(made));
  body.SetVelocity(body._velocity);
  body.SetAngularVelocity(body._angularVelocity);
  // Colliders below may have been static or part of a body higher up; those whose nearest body is
  // now this one move over.
  ReattachColliders(body.GetGameObject());
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& body) {
  BodyRecord* record = body._record;
  if (!record) return;
  body._velocity = FromBullet(record->Body()->getLinearVelocity());
  body._angularVelocity = FromBullet(record->Body()->getAngularVelocity());
  body._movePosition.reset();
  body._moveRotation.reset();
  body._record = nullptr;
  // Cleared before any collider is placed, so OwnerOf no longer finds this body.
  body._world = nullptr;
  // Its colliders and the triggers riding on it find their new place once it is gone.
  std::vector<Collider*> homeless = record->Colliders();
  // Riders are gathered first and erased later, since Erase changes the vector walked here.
  std::vector<BodyRecord*> riders;
  for (const auto& other : _records) {
    if (other->GetKind() == BodyRecord::Kind::Trigger && other->GetRigidbody() == &body)
      riders.push_back(other.get());
  }
  for (Collider* collider : homeless) collider->_record = nullptr;
  Erase(*record);
  for (BodyRecord* rider : riders) {
    for (Collider* collider : rider->Colliders()) {
      collider->_record = nullptr;
      homeless.push_back(collider);
    }
    Erase(*rider);
  }
  for (Collider* collider : homeless) {
    if (collider->_inWorld) PlaceCollider(*collider);
  }
}

void PhysicsWorld::RefreshRigidbody(Rigidbody& body) {
  BodyRecord* record = body._record;
  if (!record) return;
  btRigidBody& bullet = *record->Body();
  // Bullet keeps static and moving bodies apart: switching kinematic needs a fresh add.
  const bool readd = bullet.isKinematicObject() != body.IsKinematic();
  if (readd) _bullet->Remove(*record);
  record->ConfigureBody(_stepLength, _gravity);
  if (readd) {
    bullet.setInterpolationWorldTransform(bullet.getWorldTransform());
    _bullet->Add(*record);
  }
  // Passing true wakes kinematic bodies as well, which activate otherwise leaves as they are.
  bullet.activate(true);
}

// Climbs from the collider's own object towards the root and stops at the first body in this
// world. Testing _world passes over disabled bodies, so their colliders go to a body higher up or
// become static.
Rigidbody* PhysicsWorld::OwnerOf(const Collider& collider) const {
  for (const Transform* t = &collider.GetTransform(); t; t = t->GetParent()) {
    for (const auto& component : t->GetGameObject().Components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      if (body && body->_world == this) return body;
    }
  }
  return nullptr;
}

void PhysicsWorld::PlaceCollider(Collider& collider) {
  Rigidbody* owner = OwnerOf(collider);
  if (owner && !collider.IsTrigger()) {
    Rebuild(*owner->_record);
    return;
  }
  auto record = std::make_unique<BodyRecord>(collider, owner);
  // The collider stays in the world with a null _record; a later refresh, such as after
  // MeshCollider::SetPoints, tries again.
  if (record->IsEmpty()) return;
  record->SyncedPosition = collider.GetTransform().GetPosition();
  record->SyncedRotation = collider.GetTransform().GetRotation();
  record->Object().setWorldTransform(record->PoseFromTransforms());
  collider._record = &Insert(std::move(record));
}

void PhysicsWorld::DetachCollider(Collider& collider) {
  BodyRecord* record = collider._record;
  collider._record = nullptr;
  if (!record) return;
  // A body's record lives on with the colliders it has left, while a static or trigger record was
  // made for this collider and goes with it.
  if (record->GetKind() == BodyRecord::Kind::Body) {
    Rebuild(*record);
  } else {
    Erase(*record);
  }
}

void PhysicsWorld::ReattachColliders(GameObject& root) {
  for (Collider* collider : root.GetComponentsInChildren<Collider>()) {
    if (!collider->_inWorld) continue;
    Rigidbody* current = collider->_record ? collider->_record->GetRigidbody() : nullptr;
    // A null current means either static or no record at all; the second test tells them apart, so
    // a collider without a record is placed again.
    if (current == OwnerOf(*collider) && collider->_record) continue;
    DetachCollider(*collider);
    PlaceCollider(*collider);
  }
}

std::vector<Collider*> PhysicsWorld::SolidCollidersOf(const Rigidbody& body) const {
  std::vector<Collider*> solid;
  for (Collider* collider : body.GetGameObject().GetComponentsInChildren<Collider>()) {
    // Being below the body is not enough: a nested body claims the colliders beneath it, and
    // OwnerOf settles which one is nearest.
    if (collider->_inWorld && !collider->IsTrigger() && OwnerOf(*collider) == &body)
      solid.push_back(collider);
  }
  return solid;
}

BodyRecord& PhysicsWorld::Insert(std::unique_ptr<BodyRecord> record) {
  _records.push_back(std::move(record));
  _bullet->Add(*_records.back());
  // Records are held by pointer, so this reference and the _record pointers survive growth of the
  // vector.
  return *_records.back();
}

// Destroys the record, so the caller must have cleared the pointers to it and must not use the
// reference afterwards.
void PhysicsWorld::Erase(BodyRecord& record) {
  _bullet->Remove(record);
  std::erase_if(_records, [&](const std::unique_ptr<BodyRecord>& held) { return held.get() == &record; });
}

void PhysicsWorld::Rebuild(BodyRecord& record) {
  std::vector<Collider*> joined;
  if (record.GetKind() == BodyRecord::Kind::Body) {
    joined = SolidCollidersOf(*record.GetRigidbody());
    // Colliders that move in from elsewhere leave their old record first.
    for (Collider* collider : joined) {
      // This may erase the old record or rebuild the body that held it; that rebuild does not take
      // the collider back, as OwnerOf now names this body.
      if (collider->_record && collider->_record != &record) DetachCollider(*collider);
    }
  }
  // Old members are cleared before the new ones are set, so a collider that dropped out is not
  // left pointing here.
  for (Collider* collider : record.Colliders()) collider->_record = nullptr;
  _bullet->Remove(record);
  if (record.GetKind() == BodyRecord::Kind::Body) {
    record.SetColliders(std::move(joined));
    record.ConfigureBody(_stepLength, _gravity);
  } else {
    record.RebuildShapes();
  }
  for (Collider* collider : record.Colliders()) collider->_record = &record;
  _bullet->Add(record);
}

void PhysicsWorld::SyncFromTransform(BodyRecord& record) {
  if (record.CurrentLayer() != record.AddedLayer) {
    // A layer change needs a fresh add, or old contacts live on.
    _bullet->Remove(record);
    _bullet->Add(record);
    if (record.IsDynamic()) record.Body()->activate(true);
  }
  // Shapes are built with the scale already applied, so a new scale needs new shapes and not just
  // a new pose.
  if (record.ScaleChanged()) Rebuild(record);
  detail::PoseSync::Push(record, *_bullet);
}

void PhysicsWorld::Step(float deltaTime) {
  if (!(deltaTime > 0)) return;
  if (deltaTime != _stepLength) {
    // Drag is converted to Bullet's damping for one step length.
    _stepLength = deltaTime;
    for (const auto& record : _records) {
      if (record->GetKind() == BodyRecord::Kind::Body) record->ConfigureBody(_stepLength, _gravity);
    }
  }
  // A rebuild may take a stray collider out of its record: walk by index.
  for (std::size_t i = 0; i < _records.size(); ++i) {
    SyncFromTransform(*_records[i]);
    detail::PoseSync::ApplyPendingSpin(*_records[i], _stepLength);
    // Read before the solver changes it on impact: a ball landing at 5 m/s may be at rest once the
    // step is over.
    if (btRigidBody* body = _records[i]->Body())
      _records[i]->VelocityBeforeStep = FromBullet(body->getLinearVelocity());
  }
  _sweep->Begin(_records);
  _bullet->Step(deltaTime);
  // Assigning drops the previous step's touches; the probe's are appended below, so one contact
  // update sees both.
  _touches = _sweep->End(*_bullet);
  // Poses go back before delivery, so callbacks read transforms from the end of the step.
  for (const auto& record : _records) detail::PoseSync::Pull(*record);
  const std::vector<detail::Touch>& near = _probe->Find(*_bullet, _records, _contactOffset);
  _touches.insert(_touches.end(), near.begin(), near.end());
  // Delivery comes last because callbacks may disable or destroy colliders and so change _records,
  // which no loop in this method is walking by then.
  detail::ContactDelivery(*_contacts)
      .Deliver(_contacts->Update(_bullet->Dispatcher(), _contactOffset, _touches));
}

}  // namespace engine::physics
