/*
 * Turns calls on the component into changes to a Bullet rigid body, or into stored values while
 * there is none. Body() decides which: velocity setters write to the Bullet body if it exists and
 * to the fields otherwise, while forces and torques without one are dropped. Setters for mass,
 * drag, gravity, kinematic state and constraints store the value, then call Reconfigure(), which
 * asks the joined world to refresh the body and does nothing outside one. Kinematic moves are only
 * recorded here, as targets for the next step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/BulletConvert.h"

namespace engine::physics {

using detail::FromBullet;
using detail::ToBullet;

namespace {

// Bullet reads a mass of 0 as immovable, so SetMass raises smaller values to this: SetMass(0) and
// SetMass(-5) both store 0.0001.
constexpr float MinimumMass = 1e-4f;

// Builds a factor of 0 or 1 per axis, so multiplying a vector by it clears the frozen components:
// with only y frozen the result is (1, 0, 1).
Vector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
  return Vector3(HasConstraints(constraints, x) ? 0 : 1, HasConstraints(constraints, y) ? 0 : 1,
                 HasConstraints(constraints, z) ? 0 : 1);
}

Vector3 FreeMotion(RigidbodyConstraints constraints) {
  return FreeAxes(constraints, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                  RigidbodyConstraints::FreezePositionZ);
}

Vector3 FreeRotation(RigidbodyConstraints constraints) {
  return FreeAxes(constraints, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                  RigidbodyConstraints::FreezeRotationZ);
}

}  // namespace

void Rigidbody::SetMass(float mass) {
  _mass = std::max(mass, MinimumMass);
  Reconfigure();
}

void Rigidbody::SetDrag(float drag) {
  _drag = std::max(drag, 0.0f);
  Reconfigure();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  _angularDrag = std::max(angularDrag, 0.0f);
  Reconfigure();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (_useGravity == useGravity) return;
  _useGravity = useGravity;
  Reconfigure();
}

void Rigidbody::SetKinematic(bool isKinematic) {
  if (_isKinematic == isKinematic) return;
  _isKinematic = isKinematic;
  // Targets recorded under the old mode are dropped, so a move asked for while kinematic isn't
  // carried out after a later switch back.
  _movePosition.reset();
  _moveRotation.reset();
  Reconfigure();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  _constraints = constraints;
  Reconfigure();
  // Setting the velocities again runs them through the new constraints, so motion under way on a
  // newly frozen axis stops; it also wakes a sleeping body.
  SetVelocity(GetVelocity());
  SetAngularVelocity(GetAngularVelocity());
}

Vector3 Rigidbody::GetVelocity() const {
  if (btRigidBody* body = Body()) return FromBullet(body->getLinearVelocity());
  return _velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  // Bullet's setters ignore the linear factor: frozen axes are cleared here.
  const Vector3 allowed = velocity * FreeMotion(_constraints);
  if (btRigidBody* body = Body()) {
    body->setLinearVelocity(ToBullet(allowed));
    body->activate(true);
  } else {
    _velocity = allowed;
  }
}

Vector3 Rigidbody::GetAngularVelocity() const {
  if (btRigidBody* body = Body()) return FromBullet(body->getAngularVelocity());
  return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
  const Vector3 allowed = angularVelocity * FreeRotation(_constraints);
  if (btRigidBody* body = Body()) {
    body->setAngularVelocity(ToBullet(allowed));
    body->activate(true);
  } else {
    _angularVelocity = allowed;
  }
}

Vector3 Rigidbody::GetPosition() const {
  if (btRigidBody* body = Body()) return FromBullet(body->getWorldTransform().getOrigin());
  return GetTransform().GetPosition();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* body = Body();
  if (!body || _isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(ToBullet(force));
      break;
    case ForceMode::Acceleration:
      // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on a mass of
      // 2 becomes a force of 6.
      body->applyCentralForce(ToBullet(force * _mass));
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(ToBullet(force));
      break;
    case ForceMode::VelocityChange:
      // Mass plays no part here. The linear factor is applied by hand because setLinearVelocity
      // doesn't, and a frozen axis would start to move.
      body->setLinearVelocity(body->getLinearVelocity() + ToBullet(force) * body->getLinearFactor());
      break;
  }
  body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* body = Body();
  if (!body || _isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(ToBullet(torque));
      break;
    case ForceMode::Acceleration:
      // Applied by the world at the next step, scaled by its length.
      _pendingAngularAcceleration += torque;
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(ToBullet(torque));
      break;
    case ForceMode::VelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + ToBullet(torque) * body->getAngularFactor());
      break;
  }
  body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* body = Body();
  return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = Body()) body->activate(true);
}

void Rigidbody::Sleep() {
  btRigidBody* body = Body();
  if (!body || _isKinematic) return;
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::MovePosition(const Vector3& position) {
  // A kinematic body outside a world has no step to carry out the move, so it is placed directly
  // too. A second call before the step replaces the first target.
  if (Body() && _isKinematic) {
    _movePosition = position;
  } else {
    GetTransform().SetPosition(position);
  }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (Body() && _isKinematic) {
    _moveRotation = glm::normalize(rotation);
  } else {
    GetTransform().SetRotation(rotation);
  }
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = GetScene().TryLocate<PhysicsWorld>()) world->AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
  if (_world) _world->RemoveRigidbody(*this);
}

// Null without a record and also for a record that isn't of kind Body, so callers test the result
// before using it.
btRigidBody* Rigidbody::Body() const {
  return _record ? _record->Body() : nullptr;
}

void Rigidbody::Reconfigure() {
  if (_world) _world->RefreshRigidbody(*this);
}

}  // namespace engine::physics
