/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parent chain. Nothing is cached, so a moved parent shows in its children at
 * once. World setters convert into the parent's space and write the local fields. SetParent keeps
 * the parent pointer and the parent's child list in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetLocalRotation(const Quaternion& rotation) {
  _localRotation = glm::normalize(rotation);
}

Vector3 Transform::GetLocalEulerAngles() const {
  return QuaternionToEuler(_localRotation);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  _localRotation = EulerToQuaternion(degrees);
}

Vector3 Transform::GetPosition() const {
  return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& position) {
  // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0,
  // 0).
  _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::GetRotation() const {
  return _parent ? _parent->GetRotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
  const Quaternion normalized = glm::normalize(rotation);
  // World rotation is parent times local, so the parent's inverse goes on the left.
  _localRotation = _parent ? glm::normalize(glm::inverse(_parent->GetRotation()) * normalized) : normalized;
}

Vector3 Transform::GetEulerAngles() const {
  return QuaternionToEuler(GetRotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
  SetRotation(EulerToQuaternion(degrees));
}

Vector3 Transform::GetLossyScale() const {
  return _parent ? _parent->GetLossyScale() * _localScale : _localScale;
}

Matrix4 Transform::LocalToWorldMatrix() const {
  // Applies right to left: scale, then rotation, then translation, the same order as
  // TransformPoint.
  Matrix4 local = glm::translate(Matrix4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                  glm::scale(Matrix4(1), _localScale);
  return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

Matrix4 Transform::WorldToLocalMatrix() const {
  return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
  const Vector3 inParent = _localRotation * (_localScale * localPoint) + _localPosition;
  return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
  const Vector3 inParent = _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
  const Vector3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
  // An axis scaled to 0 cannot be inverted; it yields 0 instead of a division by zero.
  return Vector3(_localScale.x != 0 ? unrotated.x / _localScale.x : 0,
                 _localScale.y != 0 ? unrotated.y / _localScale.y : 0,
                 _localScale.z != 0 ? unrotated.z / _localScale.z : 0);
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
  return glm::inverse(GetRotation()) * worldDirection;
}

void Transform::Rotate(const Vector3& degrees) {
  // Multiplied on the right, the turn is about the transform's own axes; RotateAround multiplies
  // on the left to turn about a world axis.
  _localRotation = glm::normalize(_localRotation * EulerToQuaternion(degrees));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const float length = glm::length(axis);
  if (!(length > 0)) return;
  const Quaternion turn = glm::angleAxis(glm::radians(degrees), axis / length);
  // The offset from the point is turned: around the origin, 90 degrees about +Y takes (1, 0, 0) to
  // (0, 0, -1).
  SetPosition(point + turn * (GetPosition() - point));
  SetRotation(glm::normalize(turn * GetRotation()));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 direction = target - GetPosition();
  if (glm::length(direction) < 1e-6f) return;
  // glm's lookAt builds a view matrix looking down -Z; the engine's forward is +Z.
  const Vector3 forward = glm::normalize(direction);
  Vector3 up = worldUp;
  // With up nearly parallel to forward, within about 0.8 degrees, no sideways axis can be derived,
  // as when looking straight up with +Y as up.
  if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) up = Vector3(0, 0, 1);
  SetRotation(glm::quatLookAtLH(forward, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // A cycle would make the recursive world getters run forever. Checked before anything changes,
  // so a refused call leaves the hierarchy as it was.
  for (Transform* p = parent; p; p = p->_parent) {
    if (p == this) throw std::invalid_argument("a transform cannot become a child of itself or its children");
  }
  // Read before the parent changes, since the getters go through it.
  const Vector3 worldPosition = GetPosition();
  const Quaternion worldRotation = GetRotation();
  const Vector3 worldScale = GetLossyScale();
  if (_parent) std::erase(_parent->_children, this);
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // World scale 6 under a parent of scale 2 gives local scale 3.
    const Vector3 parentScale = _parent ? _parent->GetLossyScale() : Vector3(1);
    _localScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
  }
  _owner->OnParentChanged();
}

std::size_t Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  return static_cast<std::size_t>(std::find(_parent->_children.begin(), _parent->_children.end(), this) -
                                  _parent->_children.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts the list without this transform: moving A in A, B, C to 1 gives B, A, C.
  // Larger values put it last.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at the transform itself, which therefore counts as its own child.
  for (const Transform* p = this; p; p = p->_parent) {
    if (p == &ancestor) return true;
  }
  return false;
}

}  // namespace engine
