#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Template.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Common/Structs/Fraction.h"

namespace Brindle::Behaviours {

// The home screen's row of the day's customers: served ones lit (the latest blinking and pulsing),
// arrows between them, and the ones still to come greyed out.
class HumanSilouhettesBehaviour : public Common::ReactiveBehaviourBase {
 public:
  using Fraction = Common::Structs::Fraction;

  // Set by the scene author. A served figure carries a BlinkBehaviour and a ScaleUpDownBehaviour.
  engine::Required<engine::ui::RectTransform> layoutParent{this, "layoutParent"};
  engine::Template humanOnImagePrefab;
  engine::Template arrowTextPrefab;
  engine::Template humanOffImagePrefab;

  // Starts at one served customer of three, until the home screen says otherwise.
  HumanSilouhettesBehaviour();

  // Served customers of the day over the day's customers; the home screen writes it.
  const std::shared_ptr<engine::rx::ReactiveProperty<Fraction>>& DailyHumanCountFraction() const {
    return _dailyHumanCountFraction;
  }
  // Served customers, as last drawn.
  std::int32_t HumanCount() const { return _humanCount; }
  // The day's customers, as last drawn.
  std::int32_t MaxHumanCount() const { return _maxHumanCount; }

 protected:
  void Start() override;

 private:
  void SetupHumanSilouhettes(const Fraction& fraction);
  void ClearRow();
  engine::GameObject& AddToRow(const engine::Template& recipe);

  std::int32_t _humanCount = 0;
  std::int32_t _maxHumanCount = 0;
  std::shared_ptr<engine::rx::ReactiveProperty<Fraction>> _dailyHumanCountFraction;
};

}  // namespace Brindle::Behaviours
