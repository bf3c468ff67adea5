#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// A named object of the scene: a tag, a layer (0-31), an active flag, one Transform and the
// components it owns. Objects are made and destroyed through the Scene.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Scene& GetScene() const { return *_scene; }
  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }

  // Ascends with each object made, in any scene: the scene keeps its root objects in this order.
  std::uint64_t CreationOrder() const { return _creationOrder; }

  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& GetTag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int GetLayer() const { return _layer; }
  // Layers are 0..31; anything else is an error.
  void SetLayer(int layer);

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  // Activates or deactivates the object; its children follow in the hierarchy.
  void SetActive(bool active);

  // Adds a component; it wakes at once when the object is active in the hierarchy.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Searches this object, then its children depth-first (active ones only unless includeInactive).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Searches this object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Finds a descendant by a path of names separated by '/'.
  GameObject* FindChild(std::string_view path) const;

 private:
  friend class Scene;
  friend class Transform;

  Component& AttachComponent(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void OnParentChanged() { RefreshActiveInHierarchy(); }
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

  Scene* _scene;
  std::uint64_t _creationOrder;
  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyQueued = false;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  AttachComponent(std::move(component));
  return added;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : _components) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : _components) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !_activeInHierarchy) return;
  for (const auto& component : _components) {
    if (auto* match = dynamic_cast<T*>(component.get())) {
      found.push_back(match);
      if (firstOnly) return;
    }
  }
  for (const Transform* child : _transform.Children()) {
    child->GetGameObject().CollectInChildren(found, includeInactive, firstOnly);
    if (firstOnly && !found.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &_transform; t; t = t->GetParent()) {
    if (T* found = t->GetGameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine

#include "engine/core/Component.h"
