#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::physics {
class Collider;
class Rigidbody;
}  // namespace engine::physics

namespace engine::physics::detail {

// One Bullet collision object and the colliders it stands for: a static collider, a trigger (alone, so
// it can have no contact response while its body pushes), or a rigid body with its solid colliders as a
// compound shape. It remembers the scale, layer and pose it was last given so the world can spot what
// the game changed.
class BodyRecord {
 public:
  enum class Kind { Static, Trigger, Body };

  // A static collider, or a trigger that follows attachedBody (null for a static trigger).
  BodyRecord(Collider& collider, Rigidbody* attachedBody);
  // A rigid body with the solid colliders that join it.
  BodyRecord(Rigidbody& body, std::vector<Collider*> colliders);
  ~BodyRecord();
  BodyRecord(const BodyRecord&) = delete;
  BodyRecord& operator=(const BodyRecord&) = delete;

  Kind GetKind() const { return _kind; }
  // The body this record moves with (its own for a body record); null when static.
  Rigidbody* GetRigidbody() const { return _rigidbody; }
  // A body record whose body is not kinematic.
  bool IsDynamic() const;
  // Whether a contact with the other record can matter: a collision needs a dynamic body on one side, a
  // trigger a body (kinematic or not) on one side, and a body's triggers never touch the body itself.
  bool CanTouch(const BodyRecord& other) const;
  // A standalone record whose collider made no shape simulates nothing.
  bool IsEmpty() const { return _colliders.empty(); }
  const std::vector<Collider*>& Colliders() const { return _colliders; }
  // The collider behind a compound child index reported by Bullet.
  Collider* ColliderAt(int childIndex) const;
  // The object whose transform places the Bullet object.
  GameObject& PoseSource() const { return *_poseSource; }
  btCollisionObject& Object() { return *_object; }
  // The rigid body of a body record; null otherwise.
  btRigidBody* Body() { return _kind == Kind::Body ? static_cast<btRigidBody*>(_object.get()) : nullptr; }

  // Rebuilds the shapes from the colliders' current sizes and scales (the object must be out of the world).
  void RebuildShapes();
  // A body record takes a new set of solid colliders (the object must be out of the world).
  void SetColliders(std::vector<Collider*> colliders);
  // Applies the Rigidbody's settings to the Bullet body (the object must be out of the world).
  void ConfigureBody(float stepLength, const Vector3& gravity);
  // True when a collider's lossy scale differs from the one its shape was built for.
  bool ScaleChanged() const;

  // The Bullet object's pose as the transforms place it now.
  btTransform PoseFromTransforms() const;
  // The collider's layer, or the body object's layer for a body record.
  int CurrentLayer() const;

  // Layer the record was added to the world with.
  int AddedLayer = 0;
  // The transform pose last read from or written to the scene.
  Vector3 SyncedPosition{0, 0, 0};
  Quaternion SyncedRotation{1, 0, 0, 0};
  // A body's linear velocity as the current step began.
  Vector3 VelocityBeforeStep{0, 0, 0};
  // A sleeping body's last pose has been written to its transform.
  bool WrittenAsleep = false;

 private:
  btCollisionShape* BuildOwnedShape(Collider& collider, const Vector3& scale);

  Kind _kind;
  Rigidbody* _rigidbody;
  GameObject* _poseSource;
  std::vector<Collider*> _colliders;
  std::vector<Vector3> _builtScales;
  std::vector<std::unique_ptr<btCollisionShape>> _shapes;
  std::unique_ptr<btCompoundShape> _compound;
  btEmptyShape _emptyShape;
  std::unique_ptr<btCollisionObject> _object;
};

}  // namespace engine::physics::detail
