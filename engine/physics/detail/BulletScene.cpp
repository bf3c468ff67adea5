/*
 * Runs the Bullet world and decides which records may meet in it. Add() turns a record's layer
 * into a group bit and its matrix row into a mask, and Bullet keeps both from then on, so a
 * changed layer or matrix entry takes effect only after Remove() and Add(). Raycast() gets from a
 * Bullet object back to an engine collider through the user pointer, so each object in the world
 * has to carry its BodyRecord there.
 */
#include "engine/physics/detail/BulletScene.h"

#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/RayHitCallback.h"

namespace engine::physics::detail {

BulletScene::BulletScene() {
  _layerMasks.fill(0xFFFFFFFFu);
  _world.setGravity(btVector3(0, -9.81f, 0));
  _world.getPairCache()->setOverlapFilterCallback(&_pairFilter);
}

void BulletScene::SetGravity(const Vector3& gravity) {
  _world.setGravity(ToBullet(gravity));
}

bool BulletScene::LayersCollide(int layerA, int layerB) const {
  // Bit b of row a holds the answer: if row 3 is 0xFFFFFFDF, layer 5 is the one it doesn't meet.
  return (_layerMasks[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

void BulletScene::SetLayersCollide(int layerA, int layerB, bool collide) {
  // Bullet tests both directions, so the matrix stays symmetric.
  auto set = [collide](std::uint32_t& mask, int layer) {
    // The unsigned 1u keeps the shift valid up to layer 31.
    const std::uint32_t bit = 1u << layer;
    mask = collide ? (mask | bit) : (mask & ~bit);
  };
  set(_layerMasks[static_cast<std::size_t>(layerA)], layerB);
  set(_layerMasks[static_cast<std::size_t>(layerB)], layerA);
}

void BulletScene::Add(BodyRecord& record) {
  const int layer = record.CurrentLayer();
  record.AddedLayer = layer;
  // A body without shapes touches nothing, so it joins no pairs. Group and mask are always explicit:
  // Bullet's defaults would stand for its own filter groups, not layers.
  const bool touches = !record.IsEmpty();
  const int group = touches ? static_cast<int>(1u << layer) : 0;
  const int mask = touches ? static_cast<int>(_layerMasks[static_cast<std::size_t>(layer)]) : 0;
  if (btRigidBody* body = record.Body()) {
    _world.addRigidBody(body, group, mask);
  } else {
    _world.addCollisionObject(&record.Object(), group, mask);
  }
}

void BulletScene::Remove(BodyRecord& record) {
  if (btRigidBody* body = record.Body()) {
    _world.removeRigidBody(body);
  } else {
    _world.removeCollisionObject(&record.Object());
  }
}

void BulletScene::UpdateBounds(btCollisionObject& object) {
  _world.updateSingleAabb(&object);
}

void BulletScene::Step(float seconds) {
  // No substeps: the scene's fixed step is the physics step.
  _world.stepSimulation(seconds, 0);
}

std::optional<RaycastHit> BulletScene::Raycast(const Vector3& from, const Vector3& to,
                                               std::uint32_t layerMask, bool hitTriggers) const {
  RayHitCallback callback(ToBullet(from), ToBullet(to), layerMask, hitTriggers);
  _world.rayTest(ToBullet(from), ToBullet(to), callback);
  if (!callback.hasHit()) return std::nullopt;
  const auto* record = static_cast<const BodyRecord*>(callback.m_collisionObject->getUserPointer());
  RaycastHit hit;
  hit.HitCollider = record->ColliderAt(callback.ChildIndex());
  hit.Point = FromBullet(callback.m_hitPointWorld);
  hit.Normal = glm::normalize(FromBullet(callback.m_hitNormalWorld));
  // The fraction runs from 0 at 'from' to 1 at 'to', so 0.25 on a ray 8 units long is a distance
  // of 2.
  hit.Distance = callback.m_closestHitFraction * glm::length(to - from);
  return hit;
}

}  // namespace engine::physics::detail
