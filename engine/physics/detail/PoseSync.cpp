/*
 * Keeps scene transforms and Bullet bodies in agreement around a step. Push carries poses the game
 * changed into Bullet before the step, ApplyPendingSpin turns stored angular acceleration into
 * velocity, and Pull writes the results back afterwards. The synced pose in the record links Push
 * and Pull: it lets Push tell a move by the game from one that Pull wrote itself.
 */
#include "engine/physics/detail/PoseSync.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine::physics::detail {

void PoseSync::Push(BodyRecord& record, BulletScene& bullet) {
  const Transform& transform = record.PoseSource().GetTransform();
  const Vector3 position = transform.GetPosition();
  const Quaternion rotation = transform.GetRotation();
  btRigidBody* body = record.Body();
  Rigidbody* settings = record.GetRigidbody();
  // A target given for only one of position and rotation takes the other from the transform. The
  // synced pose is left alone here, as Pull updates it once the move is done.
  if (body && settings->IsKinematic() && (settings->_movePosition || settings->_moveRotation)) {
    // The interpolation pose stays where the body was, so the step gives it the velocity to get there.
    body->setWorldTransform(
        ToBullet(settings->_movePosition.value_or(position), settings->_moveRotation.value_or(rotation)));
    bullet.UpdateBounds(*body);
    return;
  }
  // An exact comparison is enough, because Pull stores the very values the transform returns.
  if (position == record.SyncedPosition && rotation == record.SyncedRotation) return;
  record.SyncedPosition = position;
  record.SyncedRotation = rotation;
  record.Object().setWorldTransform(record.PoseFromTransforms());
  if (body && !settings->IsKinematic()) {
    // The game moved a dynamic body: teleport it.
    body->setInterpolationWorldTransform(body->getWorldTransform());
    // A sleeping body would otherwise hang at its new place without being simulated.
    body->activate(true);
  }
  bullet.UpdateBounds(record.Object());
}

void PoseSync::ApplyPendingSpin(BodyRecord& record, float stepLength) {
  btRigidBody* body = record.Body();
  if (!body) return;
  Rigidbody& settings = *record.GetRigidbody();
  if (settings._pendingAngularAcceleration == Vector3(0)) return;
  // An acceleration of 10 about y over a step of 0.02 adds 0.2 to the spin, and an axis whose
  // angular factor is 0 gains nothing.
  body->setAngularVelocity(body->getAngularVelocity() +
                           ToBullet(settings._pendingAngularAcceleration * stepLength) *
                               body->getAngularFactor());
  // Cleared so that the same request does not act again in the next step.
  settings._pendingAngularAcceleration = Vector3(0);
}

void PoseSync::Pull(BodyRecord& record) {
  btRigidBody* body = record.Body();
  if (!body) return;
  Rigidbody& settings = *record.GetRigidbody();
  Transform& transform = settings.GetTransform();
  if (settings.IsKinematic()) {
    if (!settings._movePosition && !settings._moveRotation) return;
    if (settings._movePosition) transform.SetPosition(*settings._movePosition);
    if (settings._moveRotation) transform.SetRotation(*settings._moveRotation);
    settings._movePosition.reset();
    settings._moveRotation.reset();
  } else {
    // A body that fell asleep this step still moved in it: write it once more.
    const bool active = body->isActive();
    // On the step a body falls asleep WrittenAsleep is still false, so the pose is written and the
    // flag set; later steps return here until the body wakes and clears it.
    if (!active && record.WrittenAsleep) return;
    record.WrittenAsleep = !active;
    const btTransform& pose = body->getWorldTransform();
    transform.SetPosition(FromBullet(pose.getOrigin()));
    transform.SetRotation(FromBullet(pose.getRotation()));
  }
  // Read back from the transform, not from the Bullet pose, so any rounding in the setters is not
  // taken for a move by the game.
  record.SyncedPosition = transform.GetPosition();
  record.SyncedRotation = transform.GetRotation();
}

}  // namespace engine::physics::detail
