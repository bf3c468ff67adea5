#include "game/Automation/StackingStrategy.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiObjects.h"
#include "game/Automation/ContinueOfferTaker.h"
#include "game/MiniGames/Stacking/StackItemBehaviour.h"
#include "game/Scene/StackingBuilder.h"

namespace Brindle::Automation {

namespace {

using MiniGames::Stacking::StackItemBehaviour;

// Where the bot taps to drop: low in the middle of the screen, clear of every button.
constexpr engine::Vector2 TapPoint{0.5f, 0.3f};

// The item the launcher holds, or nullptr.
engine::GameObject* HeldItem(engine::GameObject& set) {
  engine::GameObject* hold = set.FindChild("Launcher Gantry/Launcher/Holding Item Parent");
  if (!hold || !hold->IsActiveInHierarchy() || hold->GetTransform().ChildCount() == 0) return nullptr;
  return &hold->GetTransform().GetChild(0).GetGameObject();
}

// The first item dropped in this game, or nullptr: each game drops new ones.
engine::GameObject* FirstReleasedItem(engine::GameObject& set) {
  for (engine::Transform* child : set.GetTransform().Children()) {
    if (child->GetGameObject().GetComponent<StackItemBehaviour>()) return &child->GetGameObject();
  }
  return nullptr;
}

// The x the next item should land on: the highest released item still standing above the platform,
// or the platform's middle.
float TargetX(engine::GameObject& set) {
  engine::GameObject* stage = set.FindChild("Stage");
  const float stageTop = stage ? stage->GetTransform().GetPosition().y +
                                     stage->GetComponent<engine::physics::BoxCollider>()->GetSize().y / 2
                               : 0;
  float x = stage ? stage->GetTransform().GetPosition().x : set.GetTransform().GetPosition().x;
  float highest = stageTop;
  for (engine::Transform* child : set.GetTransform().Children()) {
    const auto* item = child->GetGameObject().GetComponent<StackItemBehaviour>();
    if (!item || item->IsDropped()) continue;
    const engine::Vector3 at = child->GetPosition();
    if (at.y > highest) {
      highest = at.y;
      x = at.x;
    }
  }
  return x;
}

}  // namespace

void StackingStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  if (_releaseNext) {
    input.InjectRelease();
    _releaseNext = false;
    return;
  }
  engine::GameObject* set = scene.Find(Scene::StackingBuilder::ObjectName);
  if (!set || !set->IsActiveInHierarchy()) return;
  if (engine::GameObject* first = FirstReleasedItem(*set); first != _firstItem.Get()) {
    _firstItem = engine::Ref<engine::GameObject>(first);
    _offersThisGame = 0;
  }
  if (engine::ui::FindButton(scene, "ContinueButton")) {
    if (!_offerShown) ++_offersThisGame;
    _offerShown = true;
    // After a few continues a lost game stays lost: continuing for ever would never end a stage
    // whose stack cannot be saved.
    if (_offersThisGame <= ContinuesPerGame && PressContinueWhenOffered(scene, input)) _releaseNext = true;
    return;
  }
  _offerShown = false;
  engine::GameObject* held = HeldItem(*set);
  if (!held) {
    _lastHeldX.reset();
    return;
  }
  const float x = held->GetTransform().GetPosition().x;
  // The launcher moves before the tap is read, so aim one frame ahead.
  const float ahead = _lastHeldX ? x + (x - *_lastHeldX) : x;
  _lastHeldX = x;
  const auto* box = held->GetComponent<engine::physics::BoxCollider>();
  const float width = box ? box->GetSize().x : 1;
  if (std::abs(ahead - TargetX(*set)) > AimShare * width) return;
  const engine::Vector2 screen{static_cast<float>(input.ScreenWidth()),
                               static_cast<float>(input.ScreenHeight())};
  input.InjectPress(TapPoint * screen);
  _releaseNext = true;
  _lastHeldX.reset();
}

}  // namespace Brindle::Automation
