/*
 * Stages the daily reward screen from the scene state: entering DailyReward resets the buttons and
 * phases and starts a timed sequence that reveals them. From there the player either declines,
 * which returns to the title at once, or watches an ad whose completion grants the reward, counts
 * the shown amount down and leaves after a delay. _isEarnButtonPushed links the two timelines, so
 * the reveal still running does not bring back the decline button.
 */
#include "game/Views/DailyRewardView.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/tween/ValueTween.h"
#include "game/Managers/AdManager.h"
#include "game/UI/NumberFormat.h"
#include "game/Views/ScreenContent.h"

namespace Brindle::Views {

namespace {

using Enums::SceneStateType;

constexpr float CountDownDuration = 2;
// One second longer than the count-down, so the amount rests at 0 before the screen closes.
constexpr float LeaveAfterAd = 3;

}  // namespace

std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> DailyRewardView::DisplayEarningAmount() {
  return LazyRP<std::int32_t>("DisplayEarningAmount", 0, [this](std::int32_t amount) {
    if (earningAmountText) earningAmountText->SetText(UI::NumberFormat::Thousands(amount));
  });
}

void DailyRewardView::Start() {
  ViewModels::MainViewModel& viewModel = *DataContext();
  // Creates the property, with its text callback, before the subscriptions below write to it.
  DisplayEarningAmount();
  AddDisposables(viewModel.DayCount()->Subscribe([this](std::int32_t day) {
    if (dayCountText) dayCountText->SetText("DAY " + std::to_string(day));
  }),
                 viewModel.DailyRewardAmount()->Subscribe(
                     [this](std::int32_t amount) { DisplayEarningAmount()->SetValue(amount); }),
                 viewModel.SceneState()
                     ->AsObservable()
                     .Select([](SceneStateType state) { return state == SceneStateType::DailyReward; })
                     .DistinctUntilChanged()
                     .Subscribe([this](bool visible) {
                       ScreenContent::SetVisible(GetGameObject(), visible);
                       if (visible) OnBecameVisible();
                     }));
}

void DailyRewardView::OnDestroy() {
  _sequence.Kill();
  _countDown.Kill();
  ViewBase::OnDestroy();
}

void DailyRewardView::OnBecameVisible() {
  // A sequence left from an earlier showing could otherwise reveal phases or the decline button
  // too early in this one.
  _sequence.Kill();
  _countDown.Kill();
  _isEarnButtonPushed = false;
  // An earlier showing may have ended with this button disabled by a completed ad.
  if (earnDailyRewardButton) earnDailyRewardButton->SetInteractable(true);
  ScreenContent::SetActive(phase1Objects, false);
  ScreenContent::SetActive(phase2Objects, false);
  ScreenContent::SetActive(phase3Objects, false);
  ScreenContent::SetActive(loseButton, false);
  // The last showing counted its amount down to 0; this one shows the reward now due.
  DisplayEarningAmount()->SetValue(DataContext()->DailyRewardAmount()->Value());
  _sequence = engine::tween::Sequence::Create(GetScene()).SetTarget(engine::Ref<engine::Object>(this));
  // The times count from the sequence's start, not from the step before. The last step reads the
  // flag when it fires: an ad completed within the first 3.5 seconds keeps the decline button
  // hidden.
  _sequence.InsertCallback(0.5f, [this] { ScreenContent::SetActive(phase1Objects, true); })
      .InsertCallback(1.0f, [this] { ScreenContent::SetActive(phase2Objects, true); })
      .InsertCallback(1.5f, [this] { ScreenContent::SetActive(phase3Objects, true); })
      .InsertCallback(3.5f, [this] { ScreenContent::SetActive(loseButton, !_isEarnButtonPushed); });
}

void DailyRewardView::OnEarnDailyRewardButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  // The callback holds a reference and not a bare this, because the view may be gone by the time
  // the ad completes.
  Managers::AdManager::StartRewardedAd("DailyReward", [self = engine::Ref<DailyRewardView>(this)] {
    if (self) self->OnRewardAdCompleted();
  });
}

// Sets the flag and locks the button before granting, so neither choice is offered again while the
// amount counts down. The reward is granted in full at once; the count-down changes only the
// displayed number.
void DailyRewardView::OnRewardAdCompleted() {
  _isEarnButtonPushed = true;
  if (earnDailyRewardButton) earnDailyRewardButton->SetInteractable(false);
  ScreenContent::SetActive(loseButton, false);
  DataContext()->EarnDailyRewardCommand()->Execute();
  _countDown =
      engine::tween::To(
          GetScene(), [this] { return DisplayEarningAmount()->Value(); },
          [this](std::int32_t amount) { DisplayEarningAmount()->SetValue(amount); }, 0, CountDownDuration)
          .SetTarget(engine::Ref<engine::Object>(this));
  DelayCoroutine(LeaveAfterAd, [this] { DataContext()->TopCommand()->Execute(); });
}

void DailyRewardView::OnLoseButtonPushed() {
  if (audioManager) audioManager->PlayBack();
  DataContext()->TopCommand()->Execute();
}

}  // namespace Brindle::Views
