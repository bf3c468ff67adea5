/*
 * Collects child objects by walking one level of the transform hierarchy. Destruction runs over
 * that collected copy rather than the live child list, so removals cannot disturb the loop.
 */
#include "game/Extensions/SceneObjectExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Brindle::Extensions {

std::vector<engine::GameObject*> GetChildren(const engine::GameObject& parent) {
  std::vector<engine::GameObject*> children;
  for (const engine::Transform* child : parent.GetTransform().Children())
    children.push_back(&child->GetGameObject());
  return children;
}

void DestroyChildren(engine::GameObject& parent) {
  for (engine::GameObject* child : GetChildren(parent)) parent.GetScene().Destroy(*child);
}

}  // namespace Brindle::Extensions
