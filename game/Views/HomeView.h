#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Behaviours/Customers/HumanSilouhettesBehaviour.h"
#include "game/Common/ViewBase.h"
#include "game/Managers/AudioManager.h"
#include "game/ViewModels/MainViewModel.h"
#include "game/Views/SettingsView.h"

namespace Brindle::Views {

// The title screen between stages: the day, its customers, badges on the upgrade and skin buttons,
// and the start button; on a VIP stage starting takes a rewarded ad, and a skip button appears after
// two seconds.
class HomeView : public Common::ViewBase<ViewModels::MainViewModel> {
 public:
  // Seconds of real time before the VIP skip button appears.
  static constexpr float NoThanksButtonDelay = 2;

  // Set by the scene author.
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<engine::GameObject> interiorUnreadBadgeImage{this, "interiorUnreadBadgeImage"};
  engine::Required<engine::GameObject> skinUnreadBadgeImage{this, "skinUnreadBadgeImage"};
  engine::Required<Behaviours::HumanSilouhettesBehaviour> humanSilouhettesBehaviour{
      this, "humanSilouhettesBehaviour"};
  engine::Required<engine::ui::Text> dayCountText{this, "dayCountText"};
  engine::Required<engine::GameObject> noThanksButton{this, "noThanksButton"};
  std::vector<engine::Ref<engine::GameObject>> vipElements;
  std::vector<engine::Ref<engine::GameObject>> nonVIPElements;
  // The gear's panel, and the sound button's face and the slash drawn over it while sound is off.
  engine::Required<SettingsView> settingsView{this, "settingsView"};
  engine::Required<engine::ui::Image> muteButtonFace{this, "muteButtonFace"};
  engine::Required<engine::GameObject> soundOffMark{this, "soundOffMark"};

  // The sound button's face colours while sound is on and off.
  static constexpr engine::Color SoundOnColor{0.22f, 0.56f, 0.98f, 1};
  static constexpr engine::Color SoundOffColor{0.45f, 0.44f, 0.52f, 1};

  // Starts the stage; a VIP stage only once its rewarded ad pays out.
  void OnStartButtonPushed();
  // Skips the VIP stage.
  void OnSkipVIPButtonPushed();
  // Switches all sound off or back on.
  void OnMuteButtonPushed();
  // Opens the settings panel.
  void OnGoToSettingButtonPushed();
  // Opens the interior upgrades.
  void OnGoToUpdateInteriorButtonPushed();
  // Opens the skin screen.
  void OnGoToChangeScannerSkinPushed();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowVIPVariant(bool isVIP);
  void PlayOKWithHaptic();

  engine::tween::Tween _delayLoseButtonTween;
};

}  // namespace Brindle::Views
