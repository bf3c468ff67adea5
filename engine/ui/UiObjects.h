#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::ui {

class Button;

// Makes an object with a RectTransform under parent (a root when none).
GameObject& CreateUiObject(Scene& scene, std::string name, Transform* parent = nullptr);
// The first object with this name that has a RectTransform, in scene order; inactive ones only
// when asked.
GameObject* FindUiObject(Scene& scene, std::string_view name, bool includeInactive = false);
// The button on an object of this name that a player could press now: active, enabled and
// interactable, placed by the latest layout pass with some of it on screen. When several qualify, the
// one drawn last (on top). nullptr when none does or the scene has no UiSystem.
Button* FindButton(Scene& scene, std::string_view name);
// Clicks the button as a press and release on it would: runs its handlers when it is active, enabled
// and interactable. Returns whether it clicked.
bool Click(Button& button);

}  // namespace engine::ui
