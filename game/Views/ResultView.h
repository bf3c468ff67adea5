#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Common/ViewBase.h"
#include "game/Managers/AudioManager.h"
#include "game/UI/RewardedAdButton.h"
#include "game/ViewModels/MainViewModel.h"

namespace Brindle::Views {

// The end of a stage: the stars, the pay (granted as it is revealed), the gauge towards the next
// skin reward, and the offer to multiply the pay by a rewarded ad with a multiplier that counts
// down while the player hesitates. Each master data group plays its own countdown.
class ResultView : public Common::ViewBase<ViewModels::MainViewModel> {
 public:
  // Set by the scene author.
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<engine::ui::Text> victoryText{this, "victoryText"};
  engine::Required<engine::ui::Text> defeatText{this, "defeatText"};
  std::vector<engine::Ref<engine::ui::Image>> starImages;
  engine::Required<engine::GameObject> scanningScoreContents{this, "scanningScoreContents"};
  engine::Required<engine::GameObject> vip5XImage{this, "vip5XImage"};
  engine::Required<engine::GameObject> totalScoreContents{this, "totalScoreContents"};
  // Carries a ScaleUpDownBehaviour, which pulses it on a victory.
  engine::Required<engine::ui::Text> totalScoreText{this, "totalScoreText"};
  engine::Required<engine::GameObject> boxGaugeContents{this, "boxGaugeContents"};
  engine::Required<engine::ui::Slider> boxGaugeSlider{this, "boxGaugeSlider"};
  engine::Required<engine::ui::Text> boxGaugeText{this, "boxGaugeText"};
  engine::Required<UI::RewardedAdButton> claimAdButton{this, "claimAdButton"};
  engine::Required<engine::ui::Text> claimAdMultiplierText{this, "claimAdMultiplierText"};
  engine::Required<engine::ui::Button> claimNormalButton{this, "claimNormalButton"};
  engine::Required<engine::ui::Text> claimNormalAmountText{this, "claimNormalAmountText"};
  engine::Required<engine::ui::Button> retryButton{this, "retryButton"};
  engine::Required<engine::ui::Button> doneButton{this, "doneButton"};

  // The pay multiple the ad claim offers now; it counts down during a showing.
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> ClaimAdMultiplier();

  // Offers the rewarded ad that multiplies the pay by the multiplier shown.
  void OnClaimAdButtonPushed();
  // Leaves with the pay already granted.
  void OnClaimNormalPushed();
  // The retry and done buttons: back to the flow, which decides where to go.
  void OnRetryButtonPushed();
  void OnDoneButtonPushed();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The gauge percentages a showing fills between.
  struct GaugeRange {
    float from;
    float to;
  };

  static bool IsShownIn(Enums::SceneStateType state);
  void OnBecameVisible();
  void ResetWidgets(Enums::SceneStateType state);
  void PlayDefeat();
  void PlayVictory(const std::optional<GaugeRange>& gauge);
  void AnimateStar(engine::ui::Image& star);
  void AddGroupCountdown(float revealTime);
  void ShowGaugePercentage(float percentage);
  void ShowClaimAdButton(bool visible);
  void OnClaimAdCompleted();

  engine::tween::Sequence _sequence;
  float _gaugePercentage = 0;
};

}  // namespace Brindle::Views
