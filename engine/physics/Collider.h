#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial.h"

class btCollisionShape;

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;

namespace detail {
class BodyRecord;
}

// Base of the collider shapes. A solid collider joins the body of the nearest ancestor (itself included)
// with an enabled Rigidbody, as part of a compound shape that uses the body object's layer; with no body
// above it is static. A trigger stands alone on its own layer and, under a body, rides with it. Sizes are
// scaled by the transform's lossy scale, read again whenever it changes. A child's place within its
// body's compound is read when the body's colliders change (enable, disable, a size or trigger change).
// A collider takes part in the scene's PhysicsWorld while it is enabled and its object is active.
class Collider : public Component {
 public:
  // Gives the collider its id.
  Collider();
  ~Collider() override = default;

  // Whether the collider only reports overlaps.
  bool IsTrigger() const { return _isTrigger; }
  // A trigger reports overlaps (OnTrigger...) and pushes nothing.
  void SetTrigger(bool isTrigger);
  // The shape's centre in the object's local space.
  Vector3 GetCenter() const { return _center; }
  // Moves the shape's centre, in the object's local space.
  void SetCenter(const Vector3& center);

  // The surface: friction, rolling friction, bounciness and their combine rules.
  const PhysicsMaterial& GetMaterial() const { return _material; }
  // Changes the surface; contacts use it from the next physics step on (a sleeping body is woken).
  void SetMaterial(const PhysicsMaterial& material);

  // The body this collider moves with, or null when it is static or not in a world.
  Rigidbody* GetAttachedRigidbody() const;
  // True while the collider takes part in a world (enabled, active, and the scene has a world).
  bool IsInWorld() const { return _inWorld; }
  // A number unique to this collider for the life of the process.
  std::uint64_t Id() const { return _id; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Rebuilds the collider in the world after a change of shape or kind.
  void Refresh();

 private:
  friend class PhysicsWorld;
  friend class detail::BodyRecord;

  // Makes the Bullet shape for the given lossy scale (the centre is applied by the caller); null when
  // the collider has nothing to collide with.
  virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;

  std::uint64_t _id;
  bool _isTrigger = false;
  Vector3 _center{0, 0, 0};
  PhysicsMaterial _material;
  bool _inWorld = false;
  detail::BodyRecord* _record = nullptr;
};

}  // namespace engine::physics
