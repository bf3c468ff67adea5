/*
 * Passes activity changes down the object tree and takes ownership of new components. An object is
 * active in the hierarchy when its own flag is set and its parent, if it has one, is active too.
 * RefreshActiveInHierarchy caches that result, then updates the object's components before its
 * children.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Scene.h"

namespace engine {

namespace {

std::uint64_t NextCreationOrder() {
  static std::uint64_t next = 0;
  return next++;
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _creationOrder(NextCreationOrder()), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31)
    throw std::out_of_range("layer must be in 0..31, got " + std::to_string(layer));
  _layer = layer;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActiveInHierarchy();
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& attached = *component;
  // Set first, because the component reaches its scene and object state through this pointer.
  attached._gameObject = this;
  _components.push_back(std::move(component));
  _scene->RegisterComponent(attached);
  attached.RefreshActivity();
  return attached;
}

void GameObject::RefreshActiveInHierarchy() {
  if (IsDestroyed()) return;
  const Transform* parent = _transform.GetParent();
  const bool active = _activeSelf && (!parent || parent->GetGameObject().IsActiveInHierarchy());
  // Children depend on this cached value, so when it is unchanged the walk can stop here.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  // Hooks may add components or children; walk by index over what exists now.
  const std::size_t componentCount = _components.size();
  // Components added by a hook are refreshed in AttachComponent; the second bound covers a list
  // that shrinks.
  for (std::size_t i = 0; i < componentCount && i < _components.size(); ++i)
    _components[i]->RefreshActivity();
  // Copied because hooks may change the child list during the walk.
  const std::vector<Transform*> children = _transform.Children();
  for (Transform* child : children) child->GetGameObject().RefreshActiveInHierarchy();
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const Transform* child : _transform.Children()) {
    GameObject& object = child->GetGameObject();
    if (object.IsDestroyed() || object.GetName() != head) continue;
    if (slash == std::string_view::npos) return &object;
    // Siblings may share a name: for "A/B", an "A" without a "B" is passed over and the next "A"
    // is tried.
    if (GameObject* found = object.FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
