/*
 * Walks each root canvas's object tree from parent to child, carrying the local-to-canvas matrix,
 * the canvas's scale and a clip rectangle downwards. LayOutCanvas starts a tree, LayOutChild works
 * out a child's rectangle in its parent, and Place stores the result, records graphics and
 * buttons, and goes on to the children. Records are appended in visiting order, so that is also
 * the drawing order. Both lists start empty on each Run, while the component roles are kept
 * between passes.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// A canvas under another is reached through the upper one's tree, so starting a tree of its own
// would record its graphics twice. The test does not ask whether the upper canvas is enabled.
bool HasCanvasAbove(const Canvas& canvas) {
  for (const Transform* t = canvas.GetTransform().GetParent(); t; t = t->GetParent()) {
    if (t->GetGameObject().GetComponent<Canvas>()) return true;
  }
  return false;
}

// Where the object comes in a depth-first walk of the scene: its root's creation order, then the
// sibling index of each step down.
std::vector<std::uint64_t> WalkPosition(const GameObject& object) {
  std::vector<std::uint64_t> position;
  const Transform* t = &object.GetTransform();
  for (; t->GetParent(); t = t->GetParent()) position.push_back(t->GetSiblingIndex());
  position.push_back(t->GetGameObject().CreationOrder());
  // Collected from the object up, so reversed to compare from the root down: child 0 of child 2
  // under root 7 gives {7, 2, 0}, which sorts before {7, 3}.
  std::reverse(position.begin(), position.end());
  return position;
}

// The active root canvases of the scene by sort order, ties in the order a walk of the scene meets them.
std::vector<Canvas*> RootCanvases(const Scene& scene) {
  struct Entry {
    Canvas* canvas;
    std::vector<std::uint64_t> position;
  };
  std::vector<Entry> entries;
  for (Canvas* canvas : Canvas::Awoken()) {
    if (&canvas->GetScene() != &scene || !canvas->IsActiveAndEnabled() || HasCanvasAbove(*canvas)) continue;
    entries.push_back({canvas, WalkPosition(canvas->GetGameObject())});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->GetSortOrder() != b.canvas->GetSortOrder()) {
      return a.canvas->GetSortOrder() < b.canvas->GetSortOrder();
    }
    return a.position < b.position;
  });
  std::vector<Canvas*> canvases;
  canvases.reserve(entries.size());
  for (const Entry& entry : entries) canvases.push_back(entry.canvas);
  return canvases;
}

}  // namespace

void UiLayout::Run(Scene& scene, Vector2 screenSize) {
  ++_stamp;
  _screenSize = screenSize;
  _drawOrder.clear();
  _buttons.clear();
  for (Canvas* canvas : RootCanvases(scene)) LayOutCanvas(*canvas);
}

void UiLayout::LayOutCanvas(Canvas& canvas) {
  const float scale = canvas.ScaleFactor(_screenSize);
  const Vector2 size = _screenSize / scale;
  // The canvas's own rectangle is the screen; keep its RectTransform telling the truth.
  RectTransform* rect = RectTransformOf(canvas.GetGameObject());
  // Without a RectTransform the canvas still lays out its children, since Place accepts null.
  if (rect) {
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(size * 0.5f);
  }
  const CanvasSpace space{Scaling({scale, scale}), scale, Rect{{0, 0}, _screenSize}};
  // The rectangle is centred on the pivot, and the translation puts its lower-left corner at
  // canvas (0, 0). A 1920 by 1080 screen at scale 2 gives 960 by 540 units, from -480 to 480
  // across before the shift.
  Place(canvas.GetGameObject(), rect, Rect{-size * 0.5f, size * 0.5f}, Translation(size * 0.5f), space);
}

void UiLayout::LayOutChild(GameObject& object, const Rect& parentRect, const Matrix3& parentToCanvas,
                           const CanvasSpace& space) {
  RectTransform* rectTransform = RectTransformOf(object);
  if (!rectTransform) return;
  const Rect inParent = rectTransform->RectInParent(parentRect);
  const Vector2 size = inParent.Size();
  const Vector2 pivot = rectTransform->GetPivot();
  const Transform& transform = object.GetTransform();
  const Vector3 position = transform.GetLocalPosition();
  const Vector3 scale = transform.GetLocalScale();
  const float rotation = glm::radians(transform.GetLocalEulerAngles().z);
  // Applied from right to left: scale, turn about the pivot, move the pivot to its place in the
  // parent plus the transform's local position, then go on to canvas space.
  const Matrix3 localToCanvas = parentToCanvas *
                                Translation(inParent.min + pivot * size + Vector2(position)) *
                                Rotation(rotation) * Scaling(Vector2(scale));
  // The local origin is the pivot: pivot (0, 1) and size 100 by 40 give a rectangle from (0, -40)
  // to (100, 0).
  Place(object, rectTransform, Rect{-pivot * size, (Vector2(1, 1) - pivot) * size}, localToCanvas, space);
}

// Runs the casts once for a dynamic type and caches the answer by type_info address. References
// into an unordered_map stay valid when it grows, so callers may hold the result.
const UiLayout::Roles& UiLayout::RolesOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  if (const auto known = _roles.find(type); known != _roles.end()) return known->second;
  const Roles roles{dynamic_cast<const RectTransform*>(&component) != nullptr,
                    dynamic_cast<const Graphic*>(&component) != nullptr,
                    dynamic_cast<const Button*>(&component) != nullptr,
                    dynamic_cast<const HorizontalLayoutGroup*>(&component) != nullptr,
                    dynamic_cast<const RectMask*>(&component) != nullptr};
  return _roles.emplace(type, roles).first->second;
}

// The first RectTransform of the object, as GetComponent finds it.
RectTransform* UiLayout::RectTransformOf(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (RolesOf(*component).rectTransform) return static_cast<RectTransform*>(component.get());
  }
  return nullptr;
}

// space is a copy, so a mask narrows the clip for later components of this object and for its
// descendants, but not for its siblings. A graphic listed before the mask on the same object keeps
// the wider clip.
void UiLayout::Place(GameObject& object, RectTransform* rectTransform, const Rect& rect,
                     const Matrix3& localToCanvas, CanvasSpace space) {
  if (rectTransform)
    rectTransform->ApplyLayout(rect, localToCanvas, space.canvasToScreen, space.scale, _stamp);
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    // The roles come from dynamic_cast on this class, so these static casts are sound.
    const Roles& roles = RolesOf(*component);
    if (roles.graphic)
      _drawOrder.push_back({Ref<Graphic>(static_cast<Graphic*>(component.get())), space.clip});
    if (roles.button) _buttons.emplace_back(static_cast<Button*>(component.get()));
    // Runs before the child loop, so children are placed after their group has arranged them.
    if (roles.layoutGroup) static_cast<HorizontalLayoutGroup*>(component.get())->Arrange(rect);
    if (rectTransform && roles.mask)
      space.clip = Rect::Intersection(space.clip, rectTransform->GetScreenRect());
  }
  for (Transform* child : object.GetTransform().Children()) {
    GameObject& childObject = child->GetGameObject();
    // An inactive or destroyed object takes its whole subtree out of the pass.
    if (childObject.IsActiveInHierarchy() && !childObject.IsDestroyed())
      LayOutChild(childObject, rect, localToCanvas, space);
  }
}

}  // namespace engine::ui
