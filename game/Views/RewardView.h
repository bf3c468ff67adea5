#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Behaviours/Ambient/RotateBehaviour.h"
#include "game/Behaviours/SwitchCartSkinBehaviour.h"
#include "game/Behaviours/SwitchScannerSkinBehaviour.h"
#include "game/Common/ViewBase.h"
#include "game/Managers/AudioManager.h"
#include "game/ViewModels/MainViewModel.h"

namespace Brindle::Views {

// The reward box after a won stage that completes the skin progress: the box opens and reveals
// coins, a scanner or a cart, which the player takes by watching a rewarded ad, or declines.
class RewardView : public Common::ViewBase<ViewModels::MainViewModel> {
 public:
  // Set by the scene author.
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<engine::ui::Text> earningTypeText{this, "earningTypeText"};
  engine::Required<engine::GameObject> beforeOpenTransform{this, "beforeOpenTransform"};
  engine::Required<engine::ui::Text> scannerSkinRewardProgressionText{this,
                                                                      "scannerSkinRewardProgressionText"};
  engine::Required<engine::ui::Slider> scannerSkinRewardProgressionBoxGaugeSlider{
      this, "scannerSkinRewardProgressionBoxGaugeSlider"};
  engine::Required<engine::GameObject> afterOpenTransform{this, "afterOpenTransform"};
  engine::Required<engine::GameObject> coinRewardParent{this, "coinRewardParent"};
  engine::Required<engine::ui::Text> coinRewardAmountText{this, "coinRewardAmountText"};
  engine::Required<engine::GameObject> getButton{this, "getButton"};
  engine::Required<engine::GameObject> backgroundGetButton{this, "backgroundGetButton"};
  engine::Required<engine::GameObject> doneButton{this, "doneButton"};
  engine::Required<engine::GameObject> backgroundDoneButton{this, "backgroundDoneButton"};
  engine::Required<engine::GameObject> loseButton{this, "loseButton"};
  engine::Required<engine::ui::Image> lightImage{this, "lightImage"};
  std::vector<engine::Ref<engine::GameObject>> inProgressObjects;
  std::vector<engine::Ref<engine::GameObject>> achievedObjects;
  engine::Required<Behaviours::RotateBehaviour> scannerRotateBehaviour{this, "scannerRotateBehaviour"};
  // The skins the box holds: the stage's reward skins unless already owned.
  engine::Required<Behaviours::SwitchScannerSkinBehaviour> scannerSkinDisplay{this, "scannerSkinDisplay"};
  engine::Required<Behaviours::SwitchCartSkinBehaviour> cartSkinDisplay{this, "cartSkinDisplay"};
  // The revealed skin's pictures, one child per skin named after it, under one parent per kind; the
  // coin reward has its own display.
  engine::Required<engine::GameObject> scannerRewardParent{this, "scannerRewardParent"};
  engine::Required<engine::GameObject> cartRewardParent{this, "cartRewardParent"};

  // The closed box's scale.
  float BeforeOpenScale() const;
  // Scales the closed box uniformly.
  void SetBeforeOpenScale(float scale);
  // The revealed reward's scale.
  float AfterOpenScale() const;
  // Scales the revealed reward uniformly.
  void SetAfterOpenScale(float scale);
  // Whether the get button and its backdrop show; starts hidden.
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> GetButtonVisibility();
  // Whether the decline button shows; starts hidden.
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> LoseButtonVisibility();
  // Whether the done button and its backdrop show; starts hidden.
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> DoneButtonVisibility();
  // True while the skin progress is complete.
  std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<bool>> IsAchieved();

  // Grants the reward once its rewarded ad pays out.
  void OnGetButtonPushed();
  // Leaves after the reward was taken, or when there was none to open.
  void OnDoneButtonPushed();
  // Declines the reward and leaves.
  void OnLoseButtonPushed();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBecameVisible();
  void PlayOpening(bool achieved);
  void OnRewardAdCompleted();

  bool _isGetButtonPushed = false;
  engine::tween::Sequence _sequence;
};

}  // namespace Brindle::Views
