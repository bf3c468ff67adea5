/*
 * Plays the end-of-stage screen as one timed sequence. Start watches the scene state; when it
 * enters a shown state, OnBecameVisible resets the widgets, then builds the defeat or the victory
 * timeline in _sequence. The pay command runs inside that timeline before an offer button appears,
 * so the claim handlers only add the ad's share or leave through TopCommand. ClaimAdMultiplier
 * ties the timeline to the ad: timed steps set the value, and the claim reads it when the ad
 * completes. Killing _sequence stops the steps still to come.
 */
#include "game/Views/ResultView.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "game/Behaviours/Ambient/ScaleUpDownBehaviour.h"
#include "game/Common/Utils/AnalyticsUtil.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Managers/AdManager.h"
#include "game/UI/NumberFormat.h"
#include "game/Views/ScreenContent.h"

namespace Brindle::Views {

namespace {

using Common::Utils::AnalyticsUtil;
using Common::Utils::HapticUtil;
using engine::tween::Ease;
using Enums::SceneStateType;

constexpr engine::Color HiddenStar{1, 1, 1, 0};
constexpr engine::Color ShownStar{1, 1, 1, 1};
constexpr float StarInterval = 0.25f;
constexpr float FirstStarAt = 0.5f;
constexpr float StarStartScale = 2.5f;
constexpr float TotalScorePulse = 0.05f;
constexpr float GaugeFillDuration = 0.5f;
// Seconds between the ad paying out and leaving the screen, so the player sees the claim land.
constexpr float LeaveAfterAdClaim = 2.5f;

bool IsVictoryLike(SceneStateType state) {
  return state == SceneStateType::ResultVictory || state == SceneStateType::RewardSkin ||
         state == SceneStateType::RewardItem;
}

}  // namespace

// The handler rewrites the button text, so a timeline step needs only SetValue: setting 4 shows
// "CLAIM 4X".
std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> ResultView::ClaimAdMultiplier() {
  return LazyRP<std::int32_t>("ClaimAdMultiplier", 5, [this](std::int32_t multiplier) {
    if (claimAdMultiplierText) claimAdMultiplierText->SetText("CLAIM " + std::to_string(multiplier) + "X");
  });
}

// A move from ResultVictory to RewardSkin keeps this true, so DistinctUntilChanged in Start lets
// nothing through and the timeline does not restart.
bool ResultView::IsShownIn(SceneStateType state) {
  return state == SceneStateType::ResultDefeat || IsVictoryLike(state);
}

void ResultView::Start() {
  ViewModels::MainViewModel& viewModel = *DataContext();
  ClaimAdMultiplier();
  AddDisposables(
      viewModel.SceneState()->Subscribe([this](SceneStateType state) {
        if (victoryText) victoryText->SetEnabled(IsVictoryLike(state));
        if (defeatText) defeatText->SetEnabled(state == SceneStateType::ResultDefeat);
      }),
      viewModel.IsVIP()->Subscribe([this](bool isVIP) { ScreenContent::SetActive(vip5XImage, isVIP); }),
      viewModel.SceneState()
          ->AsObservable()
          .Select([](SceneStateType state) { return IsShownIn(state); })
          .DistinctUntilChanged()
          .Subscribe([this](bool visible) {
            ScreenContent::SetVisible(GetGameObject(), visible);
            if (visible) OnBecameVisible();
          }));
}

void ResultView::OnDestroy() {
  // The callbacks hold a plain this pointer, so the sequence has to stop before the view goes
  // away.
  _sequence.Kill();
  ViewBase::OnDestroy();
}

void ResultView::OnBecameVisible() {
  ViewModels::MainViewModel& viewModel = *DataContext();
  const SceneStateType state = viewModel.SceneState()->Value();
  if (!IsShownIn(state)) return;
  // Ends a previous showing's timeline first, or its late steps could reveal buttons that
  // ResetWidgets has just hidden.
  _sequence.Kill();
  ResetWidgets(state);
  if (state == SceneStateType::ResultDefeat) {
    PlayDefeat();
    return;
  }
  // Without a skin reward ahead the gauge stays hidden; the pay and the buttons still come.
  const std::optional<Common::Structs::Fraction> progression = viewModel.SkinRewardProgression()->Value();
  if (!progression) {
    PlayVictory(std::nullopt);
    return;
  }
  const auto [numerator, denominator] = *progression;
  // The gauge fills by one step: at 2 of 5 it runs from 20 to 40. The casts keep the division from
  // dropping the fraction.
  const GaugeRange gauge{static_cast<float>(numerator - 1) * 100.0f / static_cast<float>(denominator),
                         static_cast<float>(numerator) * 100.0f / static_cast<float>(denominator)};
  // Sets the starting value before the tween exists, because the tween reads it back through
  // _gaugePercentage.
  ShowGaugePercentage(gauge.from);
  PlayVictory(gauge);
}

void ResultView::ResetWidgets(SceneStateType state) {
  for (const auto& star : starImages)
    if (star) star->SetColor(HiddenStar);
  ScreenContent::SetActive(scanningScoreContents, false);
  ScreenContent::SetActive(totalScoreContents, false);
  if (totalScoreText) {
    totalScoreText->SetText(UI::NumberFormat::Thousands(DataContext()->MiniGamePay()->Value()));
    // Only ResultVictory gets the pulse amplitude; the other states write 0, so a value from an
    // earlier showing does not linger.
    if (auto* pulse = totalScoreText->GetComponent<Behaviours::ScaleUpDownBehaviour>())
      pulse->amplitude = engine::Vector3(state == SceneStateType::ResultVictory ? TotalScorePulse : 0);
  }
  ScreenContent::SetActive(boxGaugeContents, false);
  ShowClaimAdButton(false);
  // OnClaimAdCompleted switches interaction off, so it is restored for the next showing.
  if (claimAdButton) claimAdButton->IsInteractable(true);
  ScreenContent::SetActive(claimNormalButton, false);
  // Copies the text set above, so the total has to be written first.
  if (claimNormalAmountText)
    claimNormalAmountText->SetText("Claim " + (totalScoreText ? totalScoreText->GetText() : std::string()));
  ScreenContent::SetActive(retryButton, false);
  ScreenContent::SetActive(doneButton, false);
}

void ResultView::PlayDefeat() {
  _sequence = engine::tween::Sequence::Create(GetScene()).SetTarget(engine::Ref<engine::Object>(this));
  _sequence.InsertCallback(0.0f, [] { HapticUtil::Transient(0.4f, 0.8f); })
      .InsertCallback(0.1f, [] { HapticUtil::Transient(0.6f, 0.5f); })
      .InsertCallback(0.2f, [] { HapticUtil::Transient(0.8f, 0.2f); })
      .InsertCallback(0.5f, [this] { ScreenContent::SetActive(scanningScoreContents, true); })
      .InsertCallback(1.0f,
                      [this] {
                        ScreenContent::SetActive(totalScoreContents, true);
                        DataContext()->EarnPayCommand()->Execute();
                        // With no pay there is nothing for an ad to multiply, so retry takes the
                        // claim button's place.
                        if (DataContext()->MiniGamePay()->Value() <= 0) {
                          ScreenContent::SetActive(retryButton, true);
                        } else {
                          ShowClaimAdButton(true);
                        }
                        // Undoes the countdown of an earlier showing; the steps below then lower
                        // it by one each second, and the plain claim arrives with 2.
                        ClaimAdMultiplier()->SetValue(5);
                      })
      .InsertCallback(2.0f, [this] { ClaimAdMultiplier()->SetValue(4); })
      .InsertCallback(3.0f, [this] { ClaimAdMultiplier()->SetValue(3); })
      .InsertCallback(4.0f, [this] {
        ClaimAdMultiplier()->SetValue(2);
        ScreenContent::SetActive(claimNormalButton, true);
      });
}

void ResultView::PlayVictory(const std::optional<GaugeRange>& gauge) {
  _sequence = engine::tween::Sequence::Create(GetScene()).SetTarget(engine::Ref<engine::Object>(this));
  const std::int32_t starCount = DataContext()->StarCount()->Value();
  // Stars start a quarter second apart, at 0.5, 0.75 and 1.0 s for three; a count above the list's
  // size is capped.
  for (std::int32_t index = 0; index < starCount && index < static_cast<std::int32_t>(starImages.size());
       ++index) {
    _sequence.InsertCallback(FirstStarAt + StarInterval * static_cast<float>(index),
                             [this, star = starImages[static_cast<std::size_t>(index)]] {
                               if (star) AnimateStar(*star);
                             });
  }
  // This falls 0.75 s after the last star starts, which leaves room for its 0.5 s animation: three
  // stars give 1.75 s, none gives 1 s.
  const float reveal = static_cast<float>(starCount) * StarInterval + 1.0f;
  _sequence.InsertCallback(reveal, [this] { ScreenContent::SetActive(scanningScoreContents, true); })
      .InsertCallback(reveal + 0.33f, [this] {
        ScreenContent::SetActive(totalScoreContents, true);
        DataContext()->EarnPayCommand()->Execute();
      });
  // The fill ends at reveal + 1.88 s, ahead of the offer at reveal + 2.21 s. A showing without the
  // gauge keeps the same offer time.
  if (gauge) {
    _sequence.InsertCallback(reveal + 0.88f, [this] { ScreenContent::SetActive(boxGaugeContents, true); })
        .Insert(reveal + 1.38f, engine::tween::To(
                                    GetScene(), [this] { return _gaugePercentage; },
                                    [this](float percentage) { ShowGaugePercentage(percentage); }, gauge->to,
                                    GaugeFillDuration));
  }
  AddGroupCountdown(reveal);
}

void ResultView::AddGroupCountdown(float reveal) {
  const std::string& group = DataContext()->MasterDataName()->Value();
  const float offer = reveal + 2.21f;
  // Returns a callback instead of acting at once, so the value is set when its step comes due.
  auto setMultiplier = [this](std::int32_t multiplier) {
    return [this, multiplier] { ClaimAdMultiplier()->SetValue(multiplier); };
  };
  auto showNormalClaim = [this] { ScreenContent::SetActive(claimNormalButton, true); };
  // Steps due at the same moment run in one callback, in their listed order.
  _sequence.InsertCallback(offer, [this, group, showNormalClaim] {
    ShowClaimAdButton(true);
    ClaimAdMultiplier()->SetValue(5);
    if (group == "MasterDataN") {
      ClaimAdMultiplier()->SetValue(3);
      showNormalClaim();
    } else if (group == "MasterDataO") {
      // Hides the button shown a moment earlier in the same callback, leaving only the done
      // button.
      ShowClaimAdButton(false);
      ScreenContent::SetActive(doneButton, true);
    }
  });
  if (group == "MasterDataN" || group == "MasterDataO") return;
  if (group == "MasterDataM") {
    // The plain claim comes half a second after 4, sooner than in the default countdown, where it
    // waits for 2.
    _sequence.InsertCallback(reveal + 3.21f, setMultiplier(4))
        .InsertCallback(reveal + 3.71f, showNormalClaim)
        .InsertCallback(reveal + 4.21f, setMultiplier(3))
        .InsertCallback(reveal + 5.21f, setMultiplier(2));
    return;
  }
  _sequence.InsertCallback(reveal + 3.21f, setMultiplier(4))
      .InsertCallback(reveal + 4.21f, setMultiplier(3))
      .InsertCallback(reveal + 5.21f, [setMultiplier, showNormalClaim] {
        setMultiplier(2)();
        showNormalClaim();
      });
}

void ResultView::AnimateStar(engine::ui::Image& star) {
  engine::Transform& transform = star.GetTransform();
  // The rest pose is read before the star is moved, since it is the target the tweens return to. A
  // rest scale of 1 starts at 2.5, turned by half a circle. The tweens are not added to _sequence,
  // so killing that does not stop a star already in motion.
  const engine::Vector3 restScale = transform.GetLocalScale();
  const engine::Vector3 restAngles = transform.GetLocalEulerAngles();
  const engine::Quaternion restRotation = transform.GetLocalRotation();
  transform.SetLocalScale(restScale * StarStartScale);
  transform.SetLocalEulerAngles({0, 0, restAngles.z + 180});
  engine::tween::Scale(transform, restScale, 0.5f).SetEase(Ease::OutBack);
  engine::tween::LocalRotate(transform, restRotation, 0.25f).SetEase(Ease::Linear);
  engine::tween::To(
      GetScene(),
      [image = engine::Ref<engine::ui::Image>(&star)] { return image ? image->GetColor() : ShownStar; },
      [image = engine::Ref<engine::ui::Image>(&star)](engine::Color color) {
        if (image) image->SetColor(color);
      },
      ShownStar, 0.05f)
      .SetEase(Ease::InCubic)
      .SetTarget(engine::Ref<engine::Object>(&star));
}

void ResultView::ShowGaugePercentage(float percentage) {
  _gaugePercentage = percentage;
  // The slider takes the part still missing: at 40 percent it is set to 60, while the text is made
  // from 40.
  if (boxGaugeSlider) boxGaugeSlider->SetValue(100 - percentage);
  if (boxGaugeText) boxGaugeText->SetText(UI::NumberFormat::Percent(percentage));
}

void ResultView::ShowClaimAdButton(bool visible) {
  ScreenContent::SetActive(claimAdButton, visible);
}

void ResultView::OnClaimAdButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  HapticUtil::Transient(0.8f, 0.8f);
  AnalyticsUtil::ClaimMultiplyingAdStart();
  // The ad may end after the view is gone, so the reward callback holds a Ref and checks it.
  const engine::Ref<ResultView> self(this);
  Managers::AdManager::StartRewardedAd(
      "Claim" + std::to_string(ClaimAdMultiplier()->Value()) + "X",
      [self] {
        if (self) self->OnClaimAdCompleted();
      },
      [] { AnalyticsUtil::ClaimMultiplyingAdCancel(); });
}

void ResultView::OnClaimAdCompleted() {
  // Stops the countdown before the multiplier is read, and keeps later steps from bringing back
  // the buttons hidden here. At 5X the command below receives 4.
  _sequence.Kill();
  AnalyticsUtil::ClaimMultiplyingAdComplete();
  if (claimAdButton) claimAdButton->IsInteractable(false);
  ScreenContent::SetActive(claimNormalButton, false);
  ScreenContent::SetActive(retryButton, false);
  ScreenContent::SetActive(boxGaugeContents, false);
  // The pay was granted once as it was revealed; the ad adds the other multiples.
  DataContext()->EarnPayWithRewardedAdCommand()->Execute(ClaimAdMultiplier()->Value() - 1);
  DelayCoroutine(LeaveAfterAdClaim, [this] {
    ShowClaimAdButton(false);
    DataContext()->TopCommand()->Execute();
  });
}

// No pay command here: both timelines execute it before they show this button.
void ResultView::OnClaimNormalPushed() {
  if (audioManager) audioManager->PlayBack();
  DataContext()->TopCommand()->Execute();
  ShowClaimAdButton(false);
  ScreenContent::SetActive(claimNormalButton, false);
  ScreenContent::SetActive(retryButton, false);
  ScreenContent::SetActive(boxGaugeContents, false);
}

void ResultView::OnRetryButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  HapticUtil::Transient(0.8f, 0.8f);
  // Hidden first: the screen stays up under the reward screens, where a second press would skip them.
  ScreenContent::SetActive(retryButton, false);
  DataContext()->TopCommand()->Execute();
}

void ResultView::OnDoneButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  HapticUtil::Transient(0.8f, 0.8f);
  // Hidden before the command runs, as in OnRetryButtonPushed, so a second press finds no button.
  ScreenContent::SetActive(doneButton, false);
  DataContext()->TopCommand()->Execute();
}

}  // namespace Brindle::Views
