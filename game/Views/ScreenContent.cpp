/*
 * Switches screen parts on and off, a view's direct children together or chosen objects one by
 * one, skipping chosen objects that are not set.
 */
#include "game/Views/ScreenContent.h"

#include "engine/core/Transform.h"

namespace Brindle::Views {

void ScreenContent::SetVisible(engine::GameObject& viewObject, bool visible) {
  // A copy: waking widgets may add objects to the scene.
  const std::vector<engine::Transform*> children = viewObject.GetTransform().Children();
  for (engine::Transform* child : children) child->GetGameObject().SetActive(visible);
}

void ScreenContent::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  // An object already in the wanted state is left alone, so repeated calls change nothing.
  if (object && object->IsActiveSelf() != active) object->SetActive(active);
}

void ScreenContent::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects) SetActive(object, active);
}

}  // namespace Brindle::Views
