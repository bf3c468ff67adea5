/*
 * Moves one item from the belt into the hand and on to its removal. Holding freezes the bodies
 * around it, re-parenting starts a glide, and LookAt combines a turn towards the target with a
 * correction for the face that carries the label. Scheduling the removal sets a flag that makes
 * the barcode unavailable and turns later holding, re-parenting and removal calls into no-ops.
 */
#include "game/MiniGames/Scanning/Item.h"

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/Constants/Values.h"

namespace Brindle::MiniGames::Scanning {

namespace {

using engine::Vector3;
using engine::physics::Rigidbody;
using engine::physics::RigidbodyConstraints;

constexpr Vector3 WorldUp{0, 1, 0};
constexpr float SideTurnDegrees = 90;

void Hold(Rigidbody& body) {
  body.SetUseGravity(false);
  // Only the position is frozen, so the item can still be turned. The velocities are cleared as
  // well, because motion left from the belt would otherwise carry on as spin.
  body.SetConstraints(RigidbodyConstraints::FreezePosition);
  body.SetVelocity({0, 0, 0});
  body.SetAngularVelocity({0, 0, 0});
}

// The rotation whose forward axis points along direction with its up axis as near to up as it goes.
engine::Quaternion LookRotation(const Vector3& direction, const Vector3& up) {
  const Vector3 forward = glm::normalize(direction);
  Vector3 right = glm::cross(up, forward);
  // A direction parallel to up gives a zero cross product, which cannot be normalized; the world z
  // axis then takes the place of up.
  if (glm::length(right) < 1e-6f) right = glm::cross(Vector3(0, 0, 1), forward);
  right = glm::normalize(right);
  const Vector3 trueUp = glm::cross(forward, right);
  return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

}  // namespace

Scanning::Barcode* Item::Barcode() {
  if (_destroyed) return nullptr;
  return Lazy<engine::Ref<Scanning::Barcode>>(
             "Barcode",
             [this] {
               return engine::Ref<Scanning::Barcode>(GetComponentInChildren<Scanning::Barcode>(true));
             })
      .Get();
}

void Item::SetIsHolding(bool holding) {
  if (_destroyed) return;
  // The collider becomes a trigger, so it stops pushing other objects but can still be hit by ray
  // casts that include triggers, as the barcode sight test does.
  if (auto* collider = GetComponentInChildren<engine::physics::Collider>(true); collider && holding)
    collider->SetTrigger(true);
  if (!holding) return;
  std::vector<Rigidbody*> bodies;
  // The walk starts at the item itself and goes up through its parents, so the same body may be
  // listed more than once. Hold sets fixed values, so repeating it changes nothing.
  for (engine::Transform* t = &GetTransform(); t; t = t->GetParent()) {
    for (Rigidbody* body : t->GetGameObject().GetComponents<Rigidbody>()) bodies.push_back(body);
  }
  for (Rigidbody* body : GetComponents<Rigidbody>()) bodies.push_back(body);
  for (Rigidbody* body : GetComponentsInChildren<Rigidbody>(true)) bodies.push_back(body);
  for (Rigidbody* body : bodies) Hold(*body);
}

void Item::SetParent(engine::Transform& parent) {
  if (_destroyed) return;
  GetTransform().SetParent(&parent, true);
  engine::tween::Move(GetTransform(), parent.GetPosition(), Constants::Values::ConveyorToRotatorTime);
}

void Item::LookAt(const engine::Vector3& target, float duration) {
  engine::Transform& transform = GetTransform();
  const Vector3 position = transform.GetPosition();
  const bool upright = glm::dot(transform.Up(), WorldUp) >= 0;
  const Vector3 toTarget = target - position;
  const Vector3 horizontal{toTarget.x, 0, toTarget.z};
  // Aiming forward a quarter turn away from the target leaves the right axis on it. For an upright
  // item with the target along +z, forward becomes -x and right becomes +z. An upside-down item
  // needs the opposite sign, because its up axis is reversed.
  const float yaw = glm::radians(upright ? -SideTurnDegrees : SideTurnDegrees);
  const Vector3 aim = position + glm::angleAxis(yaw, WorldUp) * horizontal;
  const Vector3 upHint = upright ? WorldUp : -WorldUp;
  // A target straight above or below leaves no horizontal direction to normalize, so the item
  // keeps its rotation.
  if (glm::length(aim - position) < 1e-6f) return;
  engine::tween::Rotate(transform, LookRotation(aim - position, upHint) * LabelToSide(), duration);
}

engine::Quaternion Item::LabelToSide() {
  // The turn above presents the item's right side; goods carry their label on another face, and it is
  // the label the scanner has to read.
  const Scanning::Barcode* barcode = Barcode();
  if (!barcode) return engine::Quaternion(1, 0, 0, 0);
  const Vector3 label = glm::inverse(GetTransform().GetRotation()) * barcode->GetTransform().Forward();
  // A label facing along the item's own up or down axis has no heading, and no turn about that
  // axis could bring it to the side.
  if (std::hypot(label.x, label.z) < 1e-3f) return engine::Quaternion(1, 0, 0, 0);
  // The angle is what remains from the label's heading to the right axis: a label on local +z has
  // heading 0 and turns 90 degrees, one on +x has heading 90 and turns 0.
  return glm::angleAxis(glm::radians(SideTurnDegrees) - std::atan2(label.x, label.z), WorldUp);
}

void Item::Destroy(float duration) {
  if (_destroyed) return;
  // Set when the removal is scheduled, not when it happens, so the item already counts as gone
  // during the delay.
  _destroyed = true;
  GetScene().Destroy(GetGameObject(), duration);
}

}  // namespace Brindle::MiniGames::Scanning
