/*
 * Binds the scanning model to the play screen: Start subscribes the widgets to the model's values,
 * and from then on changes in the model drive them with no per-frame work here. The tutorial
 * video's button handlers go the other way, playing a sound and a haptic pulse before they execute
 * a command on the model.
 */
#include "game/Views/InGameView.h"

#include <string>

#include "engine/rx/CombineLatest.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/UI/NumberFormat.h"

namespace Brindle::Views {

namespace {

constexpr float ButtonPulseIntensity = 0.8f;
constexpr float ButtonPulseSharpness = 0.8f;

}  // namespace

void InGameView::Start() {
  ViewModels::ScanningMiniGameViewModel& model = *DataContext();
  AddDisposable(model.SceneState()->Subscribe([this](Enums::SceneStateType state) {
    // This switches the object that holds the view itself, so the subscription must stay alive
    // while hidden to bring it back.
    GetGameObject().SetActive(state == Enums::SceneStateType::InGame);
  }));
  AddDisposable(model.ShowTutorialVideo()->Subscribe([panel = tutorialVideoView.AsRef()](bool show) {
    if (panel) panel->SetActive(show);
  }));
  AddDisposable(engine::rx::CombineLatest(model.ScannedCount()->AsObservable(),
                                          model.IsRotating()->AsObservable(), model.IsOK()->AsObservable(),
                                          [](std::int32_t scanned, bool rotating, bool ok) {
                                            // The guide shows only while nothing is scanned,
                                            // rotating or OK; it can come back as long as the
                                            // count is still 0.
                                            return scanned == 0 && !rotating && !ok;
                                          })
                    .Subscribe([guide = guideAnimations.AsRef()](bool show) {
                      if (guide) guide->SetActive(show);
                    }));
  AddDisposable(
      model.Score()->Subscribe([slider = hpSlider.AsRef(), text = scoreText.AsRef()](std::int32_t score) {
        if (slider) slider->SetValue(static_cast<float>(score));
        if (text) text->SetText(UI::NumberFormat::Thousands(score));
      }));
  AddDisposable(model.MaxScore()->Subscribe([slider = hpSlider.AsRef()](std::int32_t maxScore) {
    if (slider) slider->SetMaxValue(static_cast<float>(maxScore));
  }));
  AddDisposable(model.EarningScore()->Subscribe([text = earningScoreText.AsRef()](std::int32_t earning) {
    // Zero or less clears the line, so no "+0" is left standing.
    if (text) text->SetText(earning > 0 ? "+" + UI::NumberFormat::Thousands(earning) : std::string());
  }));
  AddDisposable(model.StarCount()->Subscribe([stars = starImageList](std::int32_t count) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
      // A count of 2 enables indexes 0 and 1 and disables the rest; a count above the list's size
      // enables them all.
      if (stars[i]) stars[i]->SetEnabled(static_cast<std::int32_t>(i) < count);
    }
  }));
  BindTutorialMessage(model.ShowTutorial1(), tutorialMessage1);
  BindTutorialMessage(model.ShowTutorial2(), tutorialMessage2);
  BindTutorialMessage(model.ShowTutorial3(), tutorialMessage3);
  BindTutorialMessage(model.ShowTutorial4(), tutorialMessage4);
}

void InGameView::BindTutorialMessage(const ReadOnlyBool& flag,
                                     const engine::Ref<engine::ui::Graphic>& message) {
  AddDisposable(flag->Subscribe([message](bool show) {
    if (message) message->SetEnabled(show);
  }));
}

void InGameView::PlayBackWithHaptic() {
  if (audioManager) audioManager->PlayBack();
  Common::Utils::HapticUtil::Transient(ButtonPulseIntensity, ButtonPulseSharpness);
}

void InGameView::OnPlayTutorialVideoButtonPushed() {
  PlayBackWithHaptic();
  // Without a player the command gets a length of 0.
  DataContext()->PlayTutorialVideoCommand()->Execute(videoPlayer ? videoPlayer->ClipLength() : 0.0f);
}

void InGameView::OnStopTutorialVideoButtonPushed() {
  PlayBackWithHaptic();
  DataContext()->StopTutorialVideoCommand()->Execute();
}

}  // namespace Brindle::Views
