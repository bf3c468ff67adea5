#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerQuery.h"

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;

namespace detail {
class BodyRecord;
class BulletScene;
class ContactTracker;
class ContinuousSweep;
class ProximityProbe;
struct Touch;
}  // namespace detail

// The physics of one scene, over Bullet. Make it after the scene and destroy it after the scene's
// objects are gone (Scene::DestroyAllNow) or before the scene; it hooks the scene's PhysicsStep phase and
// provides itself, so components find it. Each fixed step it pushes the transforms of static and
// kinematic colliders (and of dynamic bodies the game moved) into Bullet, steps, writes dynamic bodies
// back to their transforms, then sends trigger and collision callbacks.
//
// Callbacks reach the enabled components of both colliders' objects, and of the body's object when a
// collider is a child of a compound body. A collider that left the world (disabled, deactivated, removed
// or destroyed) gets no further enter or stay; the exit for a pair it was in is sent at the next step,
// unless either collider has been destroyed by then, and only to the sides that heard the enter. A
// trigger pair needs a body (kinematic or not) on one side, a collision pair a dynamic body. Within a
// step, exits come first, then enters and stays in Bullet's contact order.
class PhysicsWorld {
 public:
  // Every layer.
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

  // Hooks into the scene's PhysicsStep phase, provides itself and takes in the colliders and bodies
  // that are already active in the scene.
  explicit PhysicsWorld(Scene& scene);
  // Unhooks, withdraws itself and lets go of every body; components stay, outside any world.
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world provided to the scene; throws std::logic_error when there is none.
  static PhysicsWorld& Of(Scene& scene);

  // The acceleration of bodies that use gravity.
  Vector3 GetGravity() const { return _gravity; }
  // Sets the acceleration of every body that uses gravity (default (0, -9.81, 0)).
  void SetGravity(const Vector3& gravity);
  // The distance at which contacts between solid colliders begin.
  float GetDefaultContactOffset() const { return _contactOffset; }
  // Solid colliders whose surfaces come within this distance are in contact: OnCollisionEnter comes as
  // the gap closes to the offset (impulse zero while they have not met), OnCollisionExit once it opens
  // wider again. It does not hold bodies apart: they still rest on each other's surfaces, so a stack
  // stands as tall with 0.5 as with the default 0.01. Up to 0.02 (Bullet's own contact reach) contacts
  // are Bullet's contact points within the offset, and box against box those come only on touching.
  // Triggers always report actual overlap. Negative values count as zero.
  void SetDefaultContactOffset(float offset);

  // Whether colliders on layers a and b meet (symmetric; all pairs do by default).
  bool GetLayerCollision(int layerA, int layerB) const;
  // Lets layers a and b meet or pass through each other; throws std::out_of_range outside 0..31.
  void SetLayerCollision(int layerA, int layerB, bool collide);

  // The first collider along the ray within maxDistance on the layers of layerMask, or nothing.
  // Triggers: by default (Ignore) a ray passes through trigger volumes as if they were not there, to
  // reach the solid collider behind; pass Collide to stop at triggers too (to aim at a trigger, mask
  // its layer). Game code always says which it wants. Sees the transforms as they are now. Rays reach
  // at most 10000 units (an infinite maxDistance means that far); a ray starting inside a collider does
  // not hit it.
  std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = AllLayers,
                                    TriggerQuery triggers = TriggerQuery::Ignore);

  // Colliders and bodies simulated now (records: one per body, static collider or trigger).
  std::size_t RecordCount() const { return _records.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void RefreshCollider(Collider& collider);
  void AddRigidbody(Rigidbody& body);
  void RemoveRigidbody(Rigidbody& body);
  void RefreshRigidbody(Rigidbody& body);

  void Step(float deltaTime);

  Rigidbody* OwnerOf(const Collider& collider) const;
  void PlaceCollider(Collider& collider);
  void DetachCollider(Collider& collider);
  void ReattachColliders(GameObject& root);
  std::vector<Collider*> SolidCollidersOf(const Rigidbody& body) const;
  detail::BodyRecord& Insert(std::unique_ptr<detail::BodyRecord> record);
  void Erase(detail::BodyRecord& record);
  void Rebuild(detail::BodyRecord& record);
  void SyncFromTransform(detail::BodyRecord& record);

  Scene& _scene;
  int _hookId;
  Vector3 _gravity{0, -9.81f, 0};
  float _contactOffset = 0.01f;
  float _stepLength;
  std::unique_ptr<detail::BulletScene> _bullet;
  std::vector<std::unique_ptr<detail::BodyRecord>> _records;
  std::vector<Collider*> _colliders;
  std::unique_ptr<detail::ContactTracker> _contacts;
  std::unique_ptr<detail::ContinuousSweep> _sweep;
  std::unique_ptr<detail::ProximityProbe> _probe;
  std::vector<detail::Touch> _touches;
};

}  // namespace engine::physics
