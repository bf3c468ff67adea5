#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Brindle::Views {

// Showing and hiding the parts of a screen. A view sits on its screen's root object, which stays
// active so the view keeps its bindings; the screen's widgets sit under the root's children, which
// showing and hiding switch as a whole, so each widget keeps its own state in between.
class ScreenContent {
 public:
  // Shows or hides every child of the view's object.
  static void SetVisible(engine::GameObject& viewObject, bool visible);
  // Shows or hides an object, when it is set.
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
  // Shows or hides each object that is set.
  static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
  // Shows or hides the object a component sits on, when the component is set.
  template <class T>
  static void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) SetActive(engine::Ref<engine::GameObject>(&component->GetGameObject()), active);
  }
};

}  // namespace Brindle::Views
