#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/PairFilter.h"

namespace engine::physics::detail {

class BodyRecord;

// The Bullet world of one PhysicsWorld with its layer collision matrix: records join it with the
// collision group of their layer and that layer's row of the matrix as mask.
class BulletScene {
 public:
  // An empty world with gravity (0, -9.81, 0) and every layer colliding with every other.
  BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  // Sets the gravity of every body that uses the world's.
  void SetGravity(const Vector3& gravity);
  // Whether layers a and b meet; both must be in 0..31.
  bool LayersCollide(int layerA, int layerB) const;
  // Sets both directions of the matrix entry; records must be added again to see it.
  void SetLayersCollide(int layerA, int layerB, bool collide);

  // Adds the record's object on its current layer.
  void Add(BodyRecord& record);
  void Remove(BodyRecord& record);
  // Refreshes the broadphase bounds of an object that was moved.
  void UpdateBounds(btCollisionObject& object);

  // Advances the simulation by one step of the given length.
  void Step(float seconds);
  btDispatcher& Dispatcher() { return _dispatcher; }
  // The Bullet world itself, for sweeps and pair queries.
  btDiscreteDynamicsWorld& World() { return _world; }
  // The closest hit from 'from' to 'to' on the layers of layerMask, skipping triggers unless asked.
  std::optional<RaycastHit> Raycast(const Vector3& from, const Vector3& to, std::uint32_t layerMask,
                                    bool hitTriggers) const;

 private:
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  PairFilter _pairFilter;
  std::array<std::uint32_t, 32> _layerMasks;
};

}  // namespace engine::physics::detail
