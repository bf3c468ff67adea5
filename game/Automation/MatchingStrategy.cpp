#include "game/Automation/MatchingStrategy.h"

#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scene/MatchingBuilder.h"

namespace Brindle::Automation {

namespace {

using MiniGames::Matching::MatchingItemBehaviour;

// The good sitting in a slot, or nullptr.
MatchingItemBehaviour* Snapped(engine::GameObject* slot) {
  if (!slot) return nullptr;
  for (engine::Transform* child : slot->GetTransform().Children()) {
    if (auto* good = child->GetGameObject().GetComponent<MatchingItemBehaviour>()) return good;
  }
  return nullptr;
}

engine::Vector2 ScreenPoint(const engine::render::Camera& camera, const engine::Vector3& world) {
  const engine::Vector3 screen = camera.WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

// Whether a press at this screen point would take the good, not a good lying over it or the tray's rim.
bool Takes(engine::Scene& scene, const engine::render::Camera& camera, const engine::Vector2& point,
           MatchingItemBehaviour& good) {
  const engine::render::Ray ray = camera.ScreenPointToRay(point);
  const auto hit = engine::physics::Physics::Raycast(scene, ray.origin, ray.direction);
  return hit && hit->HitCollider && hit->HitCollider->GetAttachedRigidbody() &&
         hit->HitCollider->GetAttachedRigidbody()->GetComponent<MatchingItemBehaviour>() == &good;
}

// Where to press to take the good: its middle, or else any part of it that shows, as a player presses
// the corner of a can that lies half behind the rim. None when nothing of it shows.
std::optional<engine::Vector2> PressPoint(engine::Scene& scene, const engine::render::Camera& camera,
                                          MatchingItemBehaviour& good) {
  const engine::Vector2 middle = ScreenPoint(camera, good.GetTransform().GetPosition());
  if (Takes(scene, camera, middle, good)) return middle;
  // Points through each part's box, a little inside its faces.
  constexpr float Steps[] = {-0.4f, 0, 0.4f};
  for (auto* part : good.GetGameObject().GetComponentsInChildren<engine::render::MeshRenderer>()) {
    if (!part->GetMesh()) continue;
    const engine::render::Bounds& box = part->GetMesh()->GetBounds();
    for (const float x : Steps) {
      for (const float y : Steps) {
        for (const float z : Steps) {
          const engine::Vector3 local = box.Center() + box.Size() * engine::Vector3(x, y, z);
          const engine::Vector2 point = ScreenPoint(camera, part->GetTransform().TransformPoint(local));
          if (Takes(scene, camera, point, good)) return point;
        }
      }
    }
  }
  return std::nullopt;
}

// The goods loose in the pile.
std::vector<MatchingItemBehaviour*> Loose(engine::GameObject& spawn) {
  std::vector<MatchingItemBehaviour*> goods;
  for (engine::Transform* child : spawn.GetTransform().Children()) {
    auto* good = child->GetGameObject().GetComponent<MatchingItemBehaviour>();
    if (good && good->IsActiveAndEnabled() && !good->IsPurging) goods.push_back(good);
  }
  return goods;
}

// A good of the pile to carry next: the twin of what a pad already holds, or one half of a pair
// whose first good can be picked.
MatchingItemBehaviour* Choose(engine::Scene& scene, const engine::render::Camera& camera,
                              const std::vector<MatchingItemBehaviour*>& pile,
                              MatchingItemBehaviour* placed) {
  MatchingItemBehaviour* fallback = nullptr;
  for (MatchingItemBehaviour* good : pile) {
    if (placed && good->Name() != placed->Name()) continue;
    if (!placed) {
      bool paired = false;
      for (MatchingItemBehaviour* other : pile)
        paired = paired || (other != good && other->Name() == good->Name());
      if (!paired) continue;
    }
    if (PressPoint(scene, camera, *good)) return good;
    if (!fallback) fallback = good;
  }
  return fallback;
}

}  // namespace

void MatchingStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  engine::GameObject* set = scene.Find(Scene::MatchingBuilder::ObjectName);
  if (!set || !set->IsActiveInHierarchy()) return;
  auto* camera = set->GetComponentInChildren<engine::render::Camera>();
  engine::GameObject* spawn = set->FindChild(Scene::MatchingBuilder::SpawnName);
  engine::GameObject* left = set->FindChild(Scene::MatchingBuilder::LeftSlotName);
  engine::GameObject* right = set->FindChild(Scene::MatchingBuilder::RightSlotName);
  if (!camera || !spawn || !left || !right) return;
  const float now = scene.GetTime().time();

  if (_dragged) {
    const bool arrived = _dragged->GetTransform().GetParent() == &_target->GetTransform();
    if (arrived || !_dragged->IsActiveAndEnabled() || now - _dragStartedAt > GiveUpSeconds) {
      input.InjectRelease();
      _dragged = nullptr;
      return;
    }
    input.InjectMove(ScreenPoint(*camera, _target->GetTransform().GetPosition()));
    return;
  }
  if (input.GetPointer()) {
    input.InjectRelease();
    return;
  }
  MatchingItemBehaviour* onLeft = Snapped(left);
  MatchingItemBehaviour* onRight = Snapped(right);
  // Both pads full: the pair is being checked.
  if (onLeft && onRight) return;
  engine::GameObject* target = onLeft ? right : left;
  MatchingItemBehaviour* good = Choose(scene, *camera, Loose(*spawn), onLeft ? onLeft : onRight);
  if (!good) return;
  _dragged = good;
  _target = target;
  _dragStartedAt = now;
  input.InjectPress(
      PressPoint(scene, *camera, *good).value_or(ScreenPoint(*camera, good->GetTransform().GetPosition())));
}

}  // namespace Brindle::Automation
