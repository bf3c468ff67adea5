/*
 * Drives the coin number and the praise texts that lie over the screens. The stored total and the
 * shown number are kept apart: Start copies the first into DoToCoinCount, and later changes of the
 * total run a tween that writes DoToCoinCount, whose callback redraws the text. The scene state
 * only switches the counter's object on or off. Praises arrive through the message broker, and
 * each runs its own sequence, which destroys its copy at the end.
 */
#include "game/Views/AlwaysVisibleView.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/rx/MessageBroker.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Constants/Values.h"
#include "game/Extensions/StreamExtensions.h"
#include "game/UI/NumberFormat.h"
#include "game/Views/ScreenContent.h"

namespace Brindle::Views {

namespace {

using Enums::SceneStateType;

// Game seconds after launch during which the counter jumps instead of counting.
constexpr float StartUpSeconds = 1;
constexpr float PraiseDuration = 1;
constexpr float PraiseRiseInFontSizes = 5;

// Names the states one by one with no default, so a compiler that checks enum switches can point
// at a state added later. The return after the switch hides the counter for a value outside the
// list.
bool ShowsCoinCount(SceneStateType state) {
  switch (state) {
    case SceneStateType::Title:
    case SceneStateType::ResultDefeat:
    case SceneStateType::ResultVictory:
    case SceneStateType::DailyReward:
    case SceneStateType::UpdateInterior:
      return true;
    case SceneStateType::InGame:
    case SceneStateType::RewardSkin:
    case SceneStateType::RewardItem:
    case SceneStateType::ChangeSkin:
      return false;
  }
  return false;
}

}  // namespace

std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> AlwaysVisibleView::DoToCoinCount() {
  return LazyRP<std::int32_t>("DoToCoinCount", 0, [this](std::int32_t shown) {
    if (engine::ui::Text* text = CoinCountText()) text->SetText(UI::NumberFormat::Thousands(shown));
  });
}

// Gives null when coinCountObject is unset or has no text below it, so a caller has to test the
// pointer before writing.
engine::ui::Text* AlwaysVisibleView::CoinCountText() {
  return Lazy<engine::Ref<engine::ui::Text>>(
             "CoinCountText",
             [this] {
               return engine::Ref<engine::ui::Text>(
                   coinCountObject ? coinCountObject->GetComponentInChildren<engine::ui::Text>(true)
                                   : nullptr);
             })
      .Get();
}

void AlwaysVisibleView::Start() {
  ViewModels::MainViewModel& viewModel = *DataContext();
  // Set before the subscriptions, so the counter opens on the stored total and a later change
  // counts from there, not from the property's initial 0.
  DoToCoinCount()->SetValue(viewModel.CoinCount()->Value());
  AddDisposables(viewModel.SceneState()->Subscribe([this](SceneStateType state) {
    ScreenContent::SetActive(coinCountObject, ShowsCoinCount(state));
  }),
                 Extensions::Subscribe(*viewModel.CoinCount(),
                                       [this](std::int32_t previous, std::int32_t current) {
                                         OnCoinCountChanged(previous, current);
                                       }),
                 engine::rx::MessageBroker::Default().Receive<MessageArgs::ShowPraiseMessageArgs>().Subscribe(
                     [this](const MessageArgs::ShowPraiseMessageArgs& args) { OnShowPraise(args); }));
}

void AlwaysVisibleView::OnDestroy() {
  // The tween's getter and setter use this view, so it has to stop before the view goes away.
  _coinCountTween.Kill();
  ViewBase::OnDestroy();
}

void AlwaysVisibleView::OnCoinCountChanged(std::int32_t previous, std::int32_t current) {
  // A running count starts again from what it shows, towards the new total.
  _coinCountTween.Kill();
  if (GetTime().time() < StartUpSeconds) {
    DoToCoinCount()->SetValue(current);
    return;
  }
  // The previous total only picks the duration; the count itself starts from the shown number. If
  // 110 is showing on the way to 150 and 30 coins are spent, the total falls from 150 to 120: the
  // spending duration applies, yet the number still rises from 110 to 120.
  const float duration = current > previous ? Constants::Values::CoinCountEarningDOToDuration
                                            : Constants::Values::CoinCountUsingDOToDuration;
  _coinCountTween = engine::tween::To(
                        GetScene(), [this] { return DoToCoinCount()->Value(); },
                        [this](std::int32_t shown) {
                          // Compared before the new value is stored, since afterwards the two
                          // would be equal. Steps that repeat the same whole number, or go down,
                          // give no tick.
                          if (shown > DoToCoinCount()->Value())
                            Common::Utils::HapticUtil::Transient(0.4f, 1.0f);
                          DoToCoinCount()->SetValue(shown);
                        },
                        current, duration)
                        .SetTarget(engine::Ref<engine::Object>(this));
}

float AlwaysVisibleView::InsideScreen(const std::string& text, float fontSize, float x) const {
  // A praise near the side would run off it: the width its letters take stays on the canvas, whose
  // centre is x = 0. Bold capitals are about three quarters of the font size wide.
  constexpr float WidthPerLetterInFontSizes = 0.75f;
  const auto* canvas = GetComponent<engine::ui::RectTransform>();
  if (!canvas) return x;
  const float width = static_cast<float>(text.size()) * fontSize * WidthPerLetterInFontSizes;
  // On a canvas 1080 wide, five letters at size 100 take 375, which leaves room for (1080 - 375) /
  // 2 = 352.5 either side of the centre, so x = 400 becomes 352.5. A text wider than the canvas
  // gets room 0 and is centred; without that floor the clamp's limits would be reversed.
  const float room = std::max(0.0f, (canvas->GetRect().Size().x - width) / 2);
  return std::clamp(x, -room, room);
}

void AlwaysVisibleView::OnShowPraise(const MessageArgs::ShowPraiseMessageArgs& args) {
  engine::GameObject& praise = GetScene().Instantiate(praisePrefab, &GetTransform());
  engine::Transform& transform = praise.GetTransform();
  const engine::Vector3 start(InsideScreen(args.Text(), args.FontSize(), args.ScreenSpacePosition().x),
                              args.ScreenSpacePosition().y, 0);
  transform.SetLocalPosition(start);
  engine::ui::Text* text = praise.GetComponentInChildren<engine::ui::Text>(true);
  if (text) {
    text->SetColor(args.TextColor());
    text->SetFontSize(args.FontSize());
    text->SetText(args.Text());
  }
  const engine::Ref<engine::GameObject> target(&praise);
  // Same colour with alpha 0, so the fade changes only the opacity.
  engine::Color faded = args.TextColor();
  faded.a = 0;
  auto sequence = engine::tween::Sequence::Create(GetScene());
  sequence.Append(
      engine::tween::LocalMove(
          transform, start + engine::Vector3(0, PraiseRiseInFontSizes * args.FontSize(), 0), PraiseDuration)
          .SetEase(engine::tween::Ease::InQuad));
  if (text) {
    const engine::Ref<engine::ui::Text> fading(text);
    // Joined, so the fade runs alongside the rise. Both lambdas check the reference because the
    // text may be destroyed before the tween ends.
    sequence.Join(engine::tween::To(
                      GetScene(), [fading, faded] { return fading ? fading->GetColor() : faded; },
                      [fading](engine::Color color) {
                        if (fading) fading->SetColor(color);
                      },
                      faded, PraiseDuration)
                      .SetEase(engine::tween::Ease::InQuad));
  }
  sequence.SetTarget(engine::Ref<engine::Object>(&praise)).OnComplete([target] {
    if (target) target->GetScene().Destroy(*target);
  });
}

}  // namespace Brindle::Views
