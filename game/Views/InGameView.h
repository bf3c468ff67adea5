#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Common/ViewBase.h"
#include "game/Managers/AudioManager.h"
#include "game/MiniGames/Scanning/TutorialVideoPlayer.h"
#include "game/ViewModels/ScanningMiniGameViewModel.h"

namespace Brindle::Views {

// The checkout's screen during play: the score bar with its stars, the score and the latest scan's
// points, the first stage's tutorial messages, a guide before the first scan, and the tutorial video.
class InGameView : public Common::ViewBase<ViewModels::ScanningMiniGameViewModel> {
 public:
  // Set by the scene author.
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<engine::ui::Slider> hpSlider{this, "hpSlider"};
  engine::Required<engine::ui::Text> scoreText{this, "scoreText"};
  engine::Required<engine::ui::Text> earningScoreText{this, "earningScoreText"};
  engine::Required<engine::GameObject> guideAnimations{this, "guideAnimations"};
  std::vector<engine::Ref<engine::ui::Image>> starImageList;
  engine::Required<engine::GameObject> tutorialVideoView{this, "tutorialVideoView"};
  engine::Required<MiniGames::Scanning::TutorialVideoPlayer> videoPlayer{this, "videoPlayer"};
  engine::Required<engine::ui::Graphic> tutorialMessage1{this, "tutorialMessage1"};
  engine::Required<engine::ui::Graphic> tutorialMessage2{this, "tutorialMessage2"};
  engine::Required<engine::ui::Graphic> tutorialMessage3{this, "tutorialMessage3"};
  engine::Required<engine::ui::Graphic> tutorialMessage4{this, "tutorialMessage4"};

  // Button handlers of the tutorial video panel.
  void OnPlayTutorialVideoButtonPushed();
  void OnStopTutorialVideoButtonPushed();

 protected:
  void Start() override;

 private:
  using ReadOnlyBool = ViewModels::ScanningMiniGameViewModel::ReadOnly<bool>;
  void BindTutorialMessage(const ReadOnlyBool& flag, const engine::Ref<engine::ui::Graphic>& message);
  void PlayBackWithHaptic();
};

}  // namespace Brindle::Views
