#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of one object, local to its parent, and its place in the hierarchy.
// World values are computed from the parent chain on request.
class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *_owner; }

  Vector3 GetLocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& position) { _localPosition = position; }
  Quaternion GetLocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 GetLocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& scale) { _localScale = scale; }
  Vector3 GetLocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  Vector3 GetPosition() const;
  void SetPosition(const Vector3& position);
  Quaternion GetRotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 GetEulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  // The world scale, ignoring shear from rotated parents.
  Vector3 GetLossyScale() const;

  Vector3 Forward() const { return GetRotation() * Vector3(0, 0, 1); }
  Vector3 Right() const { return GetRotation() * Vector3(1, 0, 0); }
  Vector3 Up() const { return GetRotation() * Vector3(0, 1, 0); }

  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& localPoint) const;
  Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
  Vector3 TransformDirection(const Vector3& localDirection) const { return GetRotation() * localDirection; }
  Vector3 InverseTransformDirection(const Vector3& worldDirection) const;

  // Moves by a world-space offset.
  void Translate(const Vector3& offset) { SetPosition(GetPosition() + offset); }
  // Rotates by Euler degrees about the local axes.
  void Rotate(const Vector3& degrees);
  // Turns by degrees about a world axis through a world point: the position swings round the point and
  // the rotation turns with it (the sense of Rotate about the same axis). A zero axis does nothing.
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  // Turns so that Forward points at the target, with Up as near to worldUp as possible.
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

  Transform* GetParent() const { return _parent; }
  // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const { return _children.size(); }
  Transform& GetChild(std::size_t index) const { return *_children.at(index); }
  const std::vector<Transform*>& Children() const { return _children; }
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  bool IsChildOf(const Transform& ancestor) const;

 private:
  GameObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1, 1, 1};
};

}  // namespace engine
