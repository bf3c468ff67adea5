/*
 * Binds the title screen to the main view model: subscriptions made in Start push badges, day,
 * crowd fraction, VIP variant and sound state into the scene, and button handlers send commands or
 * values back. The handlers leave the visuals to those subscriptions, apart from opening the
 * settings view. VIP status decides the most, since it picks the set of elements shown and whether
 * starting the game goes through a rewarded ad first.
 */
#include "game/Views/HomeView.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/tween/DelayedCall.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Managers/AdManager.h"
#include "game/Views/ScreenContent.h"

namespace Brindle::Views {

namespace {
using Common::Utils::HapticUtil;
using Enums::SceneStateType;
}  // namespace

void HomeView::Start() {
  ViewModels::MainViewModel& viewModel = *DataContext();
  AddDisposables(
      viewModel.SceneState()
          ->AsObservable()
          .Select([](SceneStateType state) { return state == SceneStateType::Title; })
          .DistinctUntilChanged()
          .Subscribe([this](bool visible) { ScreenContent::SetVisible(GetGameObject(), visible); }),
      viewModel.CanBuyAnyByCoin()->Subscribe(
          [this](bool canBuy) { ScreenContent::SetActive(interiorUnreadBadgeImage, canBuy); }),
      viewModel.CanClaimAnySkinByRewardedAd()->Subscribe(
          [this](bool canClaim) { ScreenContent::SetActive(skinUnreadBadgeImage, canClaim); }),
      viewModel.DayCount()->Subscribe([this](std::int32_t day) {
        if (dayCountText) dayCountText->SetText("DAY " + std::to_string(day));
      }),
      viewModel.DailyHumanCountFraction()->Subscribe([this](const Common::Structs::Fraction& fraction) {
        if (humanSilouhettesBehaviour)
          humanSilouhettesBehaviour->DailyHumanCountFraction()->SetValue(fraction);
      }),
      viewModel.IsVIP()->Subscribe([this](bool isVIP) { ShowVIPVariant(isVIP); }),
      viewModel.IsAudioOn()->Subscribe([this](bool on) {
        if (muteButtonFace) muteButtonFace->SetColor(on ? SoundOnColor : SoundOffColor);
        ScreenContent::SetActive(soundOffMark, !on);
      }));
}

void HomeView::OnDestroy() {
  // The pending call uses this view, so it is stopped before the view goes away.
  _delayLoseButtonTween.Kill();
  ViewBase::OnDestroy();
}

// Runs for each value of IsVIP. The skip button is hidden first in both cases and comes back only
// after the delay, and only for a VIP. Killing the earlier call matters when VIP ends during the
// delay: it would otherwise show the skip button among the non-VIP elements.
void HomeView::ShowVIPVariant(bool isVIP) {
  ScreenContent::SetActive(vipElements, isVIP);
  ScreenContent::SetActive(nonVIPElements, !isVIP);
  ScreenContent::SetActive(noThanksButton, false);
  _delayLoseButtonTween.Kill();
  _delayLoseButtonTween = {};
  if (!isVIP) return;
  // Real time: the skip offer must not wait on a paused game.
  _delayLoseButtonTween =
      engine::tween::DelayedCall(
          GetScene(), NoThanksButtonDelay, [this] { ScreenContent::SetActive(noThanksButton, true); }, true)
          .SetTarget(engine::Ref<engine::Object>(this));
}

void HomeView::PlayOKWithHaptic() {
  if (audioManager) audioManager->PlayOK();
  HapticUtil::Transient(0.8f, 0.8f);
}

// A normal start runs the command at once. For a VIP the command waits for the ad's callback, so
// until then the scene state is not changed from here.
void HomeView::OnStartButtonPushed() {
  PlayOKWithHaptic();
  if (!DataContext()->IsVIP()->Value()) {
    DataContext()->StartCommand()->Execute();
    return;
  }
  // Held as a reference, since the view may be destroyed while the ad is up; the start is then
  // dropped.
  Managers::AdManager::StartRewardedAd("StartVIP", [self = engine::Ref<HomeView>(this)] {
    if (self) self->DataContext()->StartCommand()->Execute();
  });
}

void HomeView::OnSkipVIPButtonPushed() {
  if (audioManager) audioManager->PlayBack();
  DataContext()->SkipVIPCommand()->Execute();
}

void HomeView::OnMuteButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  const auto isAudioOn = DataContext()->IsAudioOn();
  // Only the value is flipped; the subscription in Start recolours the button and switches the
  // sound-off mark, so they follow a change made elsewhere too.
  isAudioOn->SetValue(!isAudioOn->Value());
}

void HomeView::OnGoToSettingButtonPushed() {
  PlayOKWithHaptic();
  DataContext()->GoToSettingCommand()->Execute();
  if (settingsView) settingsView->Open();
}

void HomeView::OnGoToUpdateInteriorButtonPushed() {
  PlayOKWithHaptic();
  DataContext()->GoToUpdateInteriorCommand()->Execute();
}

void HomeView::OnGoToChangeScannerSkinPushed() {
  PlayOKWithHaptic();
  DataContext()->GoToChangeScannerSkinCommand()->Execute();
}

}  // namespace Brindle::Views
