#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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
  engine::Ref<Managers::AudioManager> audioManager;
  engine::Ref<engine::ui::Slider> hpSlider;
  engine::Ref<engine::ui::Text> scoreText;
  engine::Ref<engine::ui::Text> earningScoreText;
  engine::Ref<engine::GameObject> guideAnimations;
  std::vector<engine::Ref<engine::ui::Image>> starImageList;
  engine::Ref<engine::GameObject> tutorialVideoView;
  engine::Ref<MiniGames::Scanning::TutorialVideoPlayer> videoPlayer;
  engine::Ref<engine::ui::Graphic> tutorialMessage1;
  engine::Ref<engine::ui::Graphic> tutorialMessage2;
  engine::Ref<engine::ui::Graphic> tutorialMessage3;
  engine::Ref<engine::ui::Graphic> tutorialMessage4;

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
