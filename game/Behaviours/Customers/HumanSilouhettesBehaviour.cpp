#include "game/Behaviours/Customers/HumanSilouhettesBehaviour.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/Behaviours/Ambient/ScaleUpDownBehaviour.h"
#include "game/UI/BlinkBehaviour.h"

namespace Brindle::Behaviours {

HumanSilouhettesBehaviour::HumanSilouhettesBehaviour()
    : _dailyHumanCountFraction(std::make_shared<engine::rx::ReactiveProperty<Fraction>>(Fraction{1, 3})) {
  AddDisposable(_dailyHumanCountFraction);
}

void HumanSilouhettesBehaviour::Start() {
  AddDisposable(_dailyHumanCountFraction->Subscribe(
      [this](const Fraction& fraction) { SetupHumanSilouhettes(fraction); }));
}

void HumanSilouhettesBehaviour::SetupHumanSilouhettes(const Fraction& fraction) {
  _humanCount = fraction.Numerator;
  _maxHumanCount = fraction.Denominator;
  ClearRow();
  if (_maxHumanCount <= 0 || !layoutParent) return;
  for (std::int32_t index = 1; index <= _maxHumanCount; ++index) {
    const bool served = index <= _humanCount;
    engine::GameObject& figure = AddToRow(served ? humanOnImagePrefab : humanOffImagePrefab);
    // Among the served figures only the latest blinks and pulses.
    if (index < _humanCount) {
      if (auto* blink = figure.GetComponent<UI::BlinkBehaviour>()) blink->SetEnabled(false);
      if (auto* pulse = figure.GetComponent<ScaleUpDownBehaviour>()) pulse->SetEnabled(false);
    }
    if (index < _maxHumanCount) AddToRow(arrowTextPrefab);
  }
}

engine::GameObject& HumanSilouhettesBehaviour::AddToRow(const engine::Template& recipe) {
  engine::GameObject& made = GetScene().Instantiate(recipe, &layoutParent->GetTransform());
  // The row's layout places it; its own offset stays zero.
  made.GetTransform().SetLocalPosition({0, 0, 0});
  return made;
}

void HumanSilouhettesBehaviour::ClearRow() {
  if (!layoutParent) return;
  // Removal waits for the end of the frame; hidden now, the old row takes no place in the layout.
  const std::vector<engine::Transform*> children = layoutParent->GetTransform().Children();
  for (engine::Transform* child : children) {
    child->GetGameObject().SetActive(false);
    GetScene().Destroy(child->GetGameObject());
  }
}

}  // namespace Brindle::Behaviours
