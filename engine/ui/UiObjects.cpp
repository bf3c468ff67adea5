#include "engine/ui/UiObjects.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

bool IsOnScreen(const RectTransform& rect, const UiLayout& layout) {
  if (rect.LayoutStamp() != layout.Stamp() || !rect.GetRect().HasArea()) return false;
  const Rect screen{{0, 0}, layout.ScreenSize()};
  return Rect::Intersection(rect.GetScreenRect(), screen).HasArea();
}

// Depth first, in scene order; names are compared before any component is looked at, since the bot and
// the screens ask this every frame of a scene of thousands of objects.
GameObject* FindNamedUiObject(GameObject& object, std::string_view name, bool includeInactive) {
  if (!includeInactive && !object.IsActiveInHierarchy()) return nullptr;
  if (object.GetName() == name && object.GetComponent<RectTransform>()) return &object;
  for (Transform* child : object.GetTransform().Children()) {
    if (GameObject* found = FindNamedUiObject(child->GetGameObject(), name, includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject& CreateUiObject(Scene& scene, std::string name, Transform* parent) {
  GameObject& object = scene.CreateGameObject(std::move(name), parent);
  object.AddComponent<RectTransform>();
  return object;
}

GameObject* FindUiObject(Scene& scene, std::string_view name, bool includeInactive) {
  for (GameObject* root : scene.RootObjects()) {
    if (GameObject* found = FindNamedUiObject(*root, name, includeInactive)) return found;
  }
  return nullptr;
}

Button* FindButton(Scene& scene, std::string_view name) {
  const UiSystem* system = scene.TryLocate<UiSystem>();
  if (!system) return nullptr;
  const UiLayout& layout = system->LatestLayout();
  Button* found = nullptr;
  // Buttons come in draw order, so the last match is the one on top.
  for (const Ref<Button>& ref : layout.Buttons()) {
    Button* button = ref.Get();
    if (!button || !button->IsOperable() || button->GetGameObject().GetName() != name) continue;
    const RectTransform* rect = button->GetComponent<RectTransform>();
    if (rect && IsOnScreen(*rect, layout)) found = button;
  }
  return found;
}

bool Click(Button& button) {
  if (!button.IsOperable()) return false;
  button.OnClick().Invoke();
  return true;
}

}  // namespace engine::ui
