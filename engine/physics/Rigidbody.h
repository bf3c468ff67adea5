#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btRigidBody;

namespace engine::physics {

class PhysicsWorld;

namespace detail {
class BodyRecord;
class PoseSync;
}  // namespace detail

// A body moved by the physics step. Its colliders are those on its object and on children without a
// body of their own. A dynamic body writes its pose to the transform after each step; a kinematic one
// follows its transform (or MovePosition/MoveRotation) and pushes dynamic bodies without being pushed.
// Settings made while the body is not in a world are kept and applied when it joins one; forces added
// then are dropped. A disabled Rigidbody counts as absent, so its colliders turn static. A dynamic body
// under a parent that moves is placed where the parent takes it, keeping its velocity.
class Rigidbody : public Component {
 public:
  // Mass in kilograms.
  float GetMass() const { return _mass; }
  // Sets the mass in kilograms; values at or below zero are raised to a small positive mass.
  void SetMass(float mass);
  // Linear drag per second: the velocity is divided by (1 + drag * dt) every step.
  float GetDrag() const { return _drag; }
  // Sets the linear drag; negative values count as zero.
  void SetDrag(float drag);
  // Angular drag per second, applied like drag to the angular velocity.
  float GetAngularDrag() const { return _angularDrag; }
  // Sets the angular drag; negative values count as zero.
  void SetAngularDrag(float angularDrag);
  // Whether the world's gravity pulls on the body.
  bool GetUseGravity() const { return _useGravity; }
  // Switches the world's gravity on or off for this body.
  void SetUseGravity(bool useGravity);
  // Whether the body is moved only by the game.
  bool IsKinematic() const { return _isKinematic; }
  // A kinematic body is moved only by its transform and MovePosition/MoveRotation.
  void SetKinematic(bool isKinematic);
  // The frozen axes.
  RigidbodyConstraints GetConstraints() const { return _constraints; }
  // Freezes the given world axes of motion and rotation; frozen velocity components become zero.
  void SetConstraints(RigidbodyConstraints constraints);

  // Discrete (the default) or Continuous collision detection.
  CollisionDetectionMode GetCollisionDetectionMode() const { return _collisionDetection; }
  // Continuous: in a step that moves the body further than half its smallest bounding-box extent,
  // each of its solid shapes is swept along the step's path (at the rotation the step began with). The
  // body stops where a shape first meets a solid collider on a layer it collides with, its speed into
  // that surface turned round by the pair's bounciness, and every trigger crossed before that reports
  // enter then, and exit at the next step if the body is no longer inside (as met by the body's first
  // solid collider; the body's own triggers are not swept). Costs one sweep per shape per fast step; slow
  // bodies cost nothing extra.
  void SetCollisionDetectionMode(CollisionDetectionMode mode) { _collisionDetection = mode; }

  // Linear velocity in world units per second.
  Vector3 GetVelocity() const;
  // Sets the linear velocity (frozen axes stay zero) and wakes the body.
  void SetVelocity(const Vector3& velocity);
  // Angular velocity in radians per second, about world axes.
  Vector3 GetAngularVelocity() const;
  // Sets the angular velocity (frozen axes stay zero) and wakes the body.
  void SetAngularVelocity(const Vector3& angularVelocity);
  // The body's world position (its transform's while it is not in a world).
  Vector3 GetPosition() const;

  // Applies a force at the centre of mass; see ForceMode. Wakes the body; kinematic bodies ignore it.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  // Applies a torque about world axes; see ForceMode. Wakes the body; kinematic bodies ignore it.
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  // True while the simulation has put the body to sleep (it rests and costs nothing).
  bool IsSleeping() const;
  // Wakes a sleeping body.
  void WakeUp();
  // Stops the body and puts it to sleep until something wakes it.
  void Sleep();

  // Kinematic bodies: move to this position during the next step, pushing what is in the way.
  // Dynamic bodies are placed there at once.
  void MovePosition(const Vector3& position);
  // Kinematic bodies: turn to this rotation during the next step. Dynamic bodies turn at once.
  void MoveRotation(const Quaternion& rotation);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class detail::PoseSync;

  btRigidBody* Body() const;
  void Reconfigure();

  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  CollisionDetectionMode _collisionDetection = CollisionDetectionMode::Discrete;
  // Kept while the body is outside a world.
  Vector3 _velocity{0, 0, 0};
  Vector3 _angularVelocity{0, 0, 0};
  // Angular acceleration added by AddTorque, applied at the next step.
  Vector3 _pendingAngularAcceleration{0, 0, 0};
  std::optional<Vector3> _movePosition;
  std::optional<Quaternion> _moveRotation;
  detail::BodyRecord* _record = nullptr;
  PhysicsWorld* _world = nullptr;
};

}  // namespace engine::physics
