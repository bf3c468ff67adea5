#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Behaviours/VibrationMute.h"
#include "game/Common/ViewBase.h"
#include "game/Managers/AudioManager.h"
#include "game/ViewModels/MainViewModel.h"

namespace Brindle::Views {

// The small settings panel the title's gear opens: sound, vibration and fullscreen, each a switch
// that shows whether it is on. It closes with its own button and whenever the title is left.
class SettingsView : public Common::ViewBase<ViewModels::MainViewModel> {
 public:
  // One switch of the panel: its face takes the on or off colour, its text says "ON" or "OFF".
  struct Switch {
    engine::Ref<engine::ui::Image> face;
    engine::Ref<engine::ui::Text> stateText;
  };

  static constexpr engine::Color OnColor{0.33f, 0.80f, 0.32f, 1};
  static constexpr engine::Color OffColor{0.45f, 0.44f, 0.52f, 1};

  // Set by the scene author.
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<engine::GameObject> panel{this, "panel"};
  engine::Required<Behaviours::VibrationMute> vibrationMute{this, "vibrationMute"};
  Switch soundSwitch;
  Switch vibrationSwitch;
  Switch fullscreenSwitch;

  void Open();
  bool IsOpen() const;

  void OnCloseButtonPushed();
  void OnSoundButtonPushed();
  void OnVibrationButtonPushed();
  void OnFullscreenButtonPushed();

 protected:
  void Start() override;

 private:
  void ShowSwitches();
  static void Show(const Switch& target, bool on);
  bool IsFullscreen() const;
};

}  // namespace Brindle::Views
