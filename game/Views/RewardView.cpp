/*
 * Runs the reward screen from its showing to the way out. Start ties the widgets to the view
 * model; entering the screen in the RewardSkin state resets the box, fills in the progress and
 * hands over to PlayOpening, which puts the animation and the buttons on one tween sequence. The
 * three visibility properties are the meeting point: the reset, the sequence and the completed ad
 * write them, and their handlers switch the buttons. The sequence must be killed before it is
 * replaced or the view goes away, because its callbacks use this view.
 */
#include "game/Views/RewardView.h"

#include <cstdint>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/ValueTween.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Managers/AdManager.h"
#include "game/UI/NumberFormat.h"
#include "game/Views/ScreenContent.h"

namespace Brindle::Views {

namespace {

using Common::Utils::HapticUtil;
using Enums::SceneStateType;

// Seconds from the start of the sequence. The box opens from 0.75 to 0.75 + 1 = 1.75, the get
// button follows at 2.25 and the lose button at 4.25, two seconds later.
constexpr float OpenAt = 0.75f;
constexpr float OpenDuration = 1;
constexpr float GetButtonAt = 2.25f;
constexpr float LoseButtonAt = 4.25f;

// Reads z alone, which stands for all axes only while the object is scaled uniformly, as
// SetUniformScale does; an unset object counts as 0.
float UniformScale(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetTransform().GetLocalScale().z : 0;
}

void SetUniformScale(const engine::Ref<engine::GameObject>& object, float scale) {
  if (object) object->GetTransform().SetLocalScale(engine::Vector3(scale));
}

using RewardBoxContent = ViewModels::MainViewModel::RewardBoxContent;

std::string EarningType(RewardBoxContent reward) {
  switch (reward) {
    case RewardBoxContent::Coins:
      return "REWARD!";
    case RewardBoxContent::Scanner:
      return "NEW SCANNER!";
    case RewardBoxContent::Cart:
      return "NEW CART!";
    case RewardBoxContent::None:
      break;
  }
  return {};
}

// Shows the parent's child named after the skin and hides the others; none for a name without one.
void ShowPictureOf(const engine::Ref<engine::GameObject>& parent, const std::string& skinName) {
  if (!parent) return;
  engine::Transform& pictures = parent->GetTransform();
  for (std::size_t index = 0; index < pictures.ChildCount(); ++index) {
    engine::GameObject& picture = pictures.GetChild(index).GetGameObject();
    picture.SetActive(picture.GetName() == skinName);
  }
}

}  // namespace

float RewardView::BeforeOpenScale() const {
  return UniformScale(beforeOpenTransform);
}

void RewardView::SetBeforeOpenScale(float scale) {
  SetUniformScale(beforeOpenTransform, scale);
}

float RewardView::AfterOpenScale() const {
  return UniformScale(afterOpenTransform);
}

void RewardView::SetAfterOpenScale(float scale) {
  SetUniformScale(afterOpenTransform, scale);
}

std::shared_ptr<engine::rx::ReactiveProperty<bool>> RewardView::GetButtonVisibility() {
  return LazyRP<bool>("GetButtonVisibility", false, [this](bool visible) {
    ScreenContent::SetActive(getButton, visible);
    ScreenContent::SetActive(backgroundGetButton, visible);
  });
}

std::shared_ptr<engine::rx::ReactiveProperty<bool>> RewardView::LoseButtonVisibility() {
  return LazyRP<bool>("LoseButtonVisibility", false,
                      [this](bool visible) { ScreenContent::SetActive(loseButton, visible); });
}

std::shared_ptr<engine::rx::ReactiveProperty<bool>> RewardView::DoneButtonVisibility() {
  return LazyRP<bool>("DoneButtonVisibility", false, [this](bool visible) {
    ScreenContent::SetActive(doneButton, visible);
    ScreenContent::SetActive(backgroundDoneButton, visible);
  });
}

// Derived from the view model's progression: 4 of 4 gives true, 3 of 4 false. No progression also
// gives false, so the in-progress objects show then.
std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<bool>> RewardView::IsAchieved() {
  return LazyRORPFrom<bool>(
      "IsAchieved",
      [this] {
        return DataContext()->SkinRewardProgression()->AsObservable().Select(
            [](const std::optional<Common::Structs::Fraction>& progression) {
              return progression && progression->Numerator == progression->Denominator;
            });
      },
      [this](bool achieved) {
        ScreenContent::SetActive(achievedObjects, achieved);
        ScreenContent::SetActive(inProgressObjects, !achieved);
      });
}

void RewardView::Start() {
  ViewModels::MainViewModel& viewModel = *DataContext();
  // Called for their effect, not their result: each call sets up its property and handler, with
  // false as the first value.
  GetButtonVisibility();
  LoseButtonVisibility();
  DoneButtonVisibility();
  // Both reward states map to one flag and repeats are dropped, so moving between them neither
  // toggles the children nor runs OnBecameVisible again.
  AddDisposables(viewModel.SceneState()
                     ->AsObservable()
                     .Select([](SceneStateType state) {
                       return state == SceneStateType::RewardSkin || state == SceneStateType::RewardItem;
                     })
                     .DistinctUntilChanged()
                     .Subscribe([this](bool visible) {
                       ScreenContent::SetVisible(GetGameObject(), visible);
                       if (visible) OnBecameVisible();
                     }),
                 viewModel.RewardBox()->Subscribe([this](RewardBoxContent reward) {
                   if (earningTypeText) earningTypeText->SetText(EarningType(reward));
                   ScreenContent::SetActive(coinRewardParent, reward == RewardBoxContent::Coins);
                   ScreenContent::SetActive(scannerRewardParent, reward == RewardBoxContent::Scanner);
                   ScreenContent::SetActive(cartRewardParent, reward == RewardBoxContent::Cart);
                 }),
                 scannerSkinDisplay->ScannerName()->Subscribe(
                     [this](const std::string& name) { ShowPictureOf(scannerRewardParent, name); }),
                 cartSkinDisplay->CartName()->Subscribe(
                     [this](const std::string& name) { ShowPictureOf(cartRewardParent, name); }),
                 viewModel.CoinRewardAmount()->Subscribe([this](std::int32_t amount) {
                   if (coinRewardAmountText)
                     coinRewardAmountText->SetText("TIPS\n" + UI::NumberFormat::Thousands(amount));
                 }));
  // Made after the screen's first hiding, so the achieved and in-progress parts keep their own state.
  IsAchieved();
}

void RewardView::OnDestroy() {
  // Stops the pending callbacks first: they hold a plain this pointer and must not run against a
  // destroyed view.
  _sequence.Kill();
  ViewBase::OnDestroy();
}

void RewardView::OnBecameVisible() {
  // The flag that led here covers two states, so the state is read again. In RewardItem nothing is
  // reset or played, and the widgets keep what they last showed.
  if (DataContext()->SceneState()->Value() != SceneStateType::RewardSkin) return;
  // Must come before the reset: a callback left from an earlier opening could show a button again
  // after it was hidden.
  _sequence.Kill();
  _isGetButtonPushed = false;
  SetBeforeOpenScale(1);
  SetAfterOpenScale(0);
  GetButtonVisibility()->SetValue(false);
  LoseButtonVisibility()->SetValue(false);
  DoneButtonVisibility()->SetValue(false);
  if (lightImage) lightImage->SetEnabled(false);
  if (scannerRotateBehaviour) scannerRotateBehaviour->SetEnabled(false);
  const std::optional<Common::Structs::Fraction> progression =
      DataContext()->SkinRewardProgression()->Value();
  if (!progression) return;
  // The factor 100.0 makes the division floating point, so 1 of 3 gives about 33.3. The gauge
  // takes the remainder: at 3 of 4 the text gets 75 and the slider 25.
  const double percentage = progression->Numerator * 100.0 / progression->Denominator;
  if (scannerSkinRewardProgressionBoxGaugeSlider)
    scannerSkinRewardProgressionBoxGaugeSlider->SetValue(static_cast<float>(100 - percentage));
  if (scannerSkinRewardProgressionText)
    scannerSkinRewardProgressionText->SetText(UI::NumberFormat::Percent(percentage));
  PlayOpening(IsAchieved()->Value());
}

void RewardView::PlayOpening(bool achieved) {
  _sequence = engine::tween::Sequence::Create(GetScene()).SetTarget(engine::Ref<engine::Object>(this));
  _sequence.AppendInterval(OpenAt);
  // Incomplete progress leaves the box closed: only the done button appears, at 0.75 seconds.
  if (!achieved) {
    _sequence.InsertCallback(OpenAt, [this] { DoneButtonVisibility()->SetValue(true); });
    return;
  }
  engine::Scene& scene = GetScene();
  // Insert places each step at an absolute time, so both tweens run together from 0.75 to 1.75.
  // The box shrinks from the 1 and the reward grows from the 0 that OnBecameVisible set; the light
  // and the rotation start once both are done.
  _sequence
      .InsertCallback(OpenAt,
                      [this] {
                        if (audioManager) audioManager->PlayReward();
                        HapticUtil::Continuous(0.75f, 0.2f, 1);
                      })
      .Insert(OpenAt, engine::tween::To(
                          scene, [this] { return BeforeOpenScale(); },
                          [this](float scale) { SetBeforeOpenScale(scale); }, 0.0f, OpenDuration))
      .Insert(OpenAt, engine::tween::To(
                          scene, [this] { return AfterOpenScale(); },
                          [this](float scale) { SetAfterOpenScale(scale); }, 1.0f, OpenDuration))
      .InsertCallback(OpenAt + OpenDuration,
                      [this] {
                        if (lightImage) lightImage->SetEnabled(true);
                        if (scannerRotateBehaviour) scannerRotateBehaviour->SetEnabled(true);
                      })
      .InsertCallback(GetButtonAt, [this] { GetButtonVisibility()->SetValue(true); })
      .InsertCallback(LoseButtonAt, [this] { LoseButtonVisibility()->SetValue(!_isGetButtonPushed); });
}

void RewardView::OnGetButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  HapticUtil::Transient(0.8f, 0.8f);
  // The ad can outlast the view, so the callback holds a Ref and checks it instead of capturing
  // this.
  Managers::AdManager::StartRewardedAd("SkinReward", [self = engine::Ref<RewardView>(this)] {
    if (self) self->OnRewardAdCompleted();
  });
}

void RewardView::OnRewardAdCompleted() {
  // Set when the ad completes, not when the button is pressed. The sequence may still be running,
  // and its step at 4.25 seconds reads this flag to keep the lose button hidden beside the done
  // button.
  _isGetButtonPushed = true;
  GetButtonVisibility()->SetValue(false);
  LoseButtonVisibility()->SetValue(false);
  DoneButtonVisibility()->SetValue(true);
  DataContext()->AddAcquiredSkinNameCommand()->Execute();
  DataContext()->SetCurrentSkinCommand()->Execute();
}

void RewardView::OnDoneButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  HapticUtil::Transient(0.8f, 0.8f);
  DataContext()->TopCommand()->Execute();
}

// Runs neither skin command, so declining only leaves by way of TopCommand.
void RewardView::OnLoseButtonPushed() {
  if (audioManager) audioManager->PlayBack();
  DataContext()->TopCommand()->Execute();
}

}  // namespace Brindle::Views
