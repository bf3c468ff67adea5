#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/ViewBase.h"
#include "game/Managers/AudioManager.h"
#include "game/ViewModels/MainViewModel.h"

namespace Brindle::Views {

// The reward for completing an in-game day: the day and the amount build up in three phases, and a
// rewarded ad grants the coins, which then count down here while the coin counter counts up.
class DailyRewardView : public Common::ViewBase<ViewModels::MainViewModel> {
 public:
  // Set by the scene author.
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<engine::ui::Button> earnDailyRewardButton{this, "earnDailyRewardButton"};
  engine::Required<engine::ui::Text> dayCountText{this, "dayCountText"};
  engine::Required<engine::ui::Text> earningAmountText{this, "earningAmountText"};
  engine::Required<engine::GameObject> phase1Objects{this, "phase1Objects"};
  engine::Required<engine::GameObject> phase2Objects{this, "phase2Objects"};
  engine::Required<engine::GameObject> phase3Objects{this, "phase3Objects"};
  engine::Required<engine::ui::Button> loseButton{this, "loseButton"};

  // The amount as shown.
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> DisplayEarningAmount();

  // Grants the daily reward once its rewarded ad pays out.
  void OnEarnDailyRewardButtonPushed();
  // Declines the reward and leaves.
  void OnLoseButtonPushed();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBecameVisible();
  void OnRewardAdCompleted();

  bool _isEarnButtonPushed = false;
  engine::tween::Sequence _sequence;
  engine::tween::Tween _countDown;
};

}  // namespace Brindle::Views
