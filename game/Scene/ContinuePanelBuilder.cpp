/*
 * Adds the hearts and the continue offer to a mini-game played on lives.
 * ContinuePanelBuilder::Build puts the hearts into the game's own canvas and the offer into a
 * second canvas beside it. Widgets that change during play are stored in the manager, which drives
 * them from then on. Control comes back through WirePress, which ties each button to a manager
 * method. The panel and its decline button start inactive.
 */
#include "game/Scene/ContinuePanelBuilder.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Scene/ScreensPalette.h"
#include "game/Scene/ScreensWidgets.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::GameObject;
using engine::Vector2;
using MiniGames::Continue::LosableMiniGameManagerBase;
using Palette = ScreensPalette;

// Anchors as shares of the parent's rectangle, with y growing upwards; offsets from Top are
// therefore negative to go down.
constexpr Vector2 Middle{0.5f, 0.5f};
constexpr Vector2 Top{0.5f, 1};
constexpr Vector2 Bottom{0.5f, 0};

// The hearts sit at the upper left, level with the coin count at the upper right.
constexpr float HeartsTop = -115;
// With hearts 110 wide, a spacing of 125 leaves a gap of 15: the first three are at x = 95, 220
// and 345.
constexpr float FirstHeartX = 95;
constexpr float HeartSpacing = 125;
constexpr Vector2 HeartSize{110, 100};
constexpr engine::Color LiveHeart{0.95f, 0.22f, 0.3f, 1};
constexpr engine::Color LostHeart{0.16f, 0.15f, 0.22f, 1};

// Above the always-visible overlay (40), below the review prompt and the house ads.
constexpr int PanelSortOrder = 45;
constexpr Vector2 CardSize{880, 1080};
constexpr float GaugeSize = 380;
// At 1 the grey track has the same size as the green fill, so it shows only where the fill does
// not reach.
constexpr float GaugeTrackShare = 1.0f;
constexpr float ButtonPulseIntensity = 0.6f;
constexpr float ButtonPulseSharpness = 0.4f;

// The listener keeps Refs and tests them when pressed, not when wired. Without audio, the press
// still gives the haptic pulse and reaches the manager.
void WirePress(engine::ui::Button& button, LosableMiniGameManagerBase& manager,
               const engine::Ref<Managers::AudioManager>& audio,
               void (LosableMiniGameManagerBase::*press)()) {
  button.OnClick().AddListener([target = engine::Ref(&manager), audio, press] {
    if (audio) audio->PlayOK();
    Common::Utils::HapticUtil::Transient(ButtonPulseIntensity, ButtonPulseSharpness);
    // The brackets around the member access are required, as a call binds tighter than ->*.
    if (target) (target.Get()->*press)();
  });
}

// Hearts are appended from left to right, so index 0 is the leftmost. A second call for the same
// manager would add to the list, not replace it.
void BuildHearts(ScreensWidgets& widgets, GameObject& canvas, LosableMiniGameManagerBase& manager) {
  GameObject& hearts = widgets.Group(canvas, "Hearts");
  for (int i = 0; i < LosableMiniGameManagerBase::MaxLife; ++i) {
    const std::string number = std::to_string(i + 1);
    const Placement place{{0, 1}, {FirstHeartX + HeartSpacing * static_cast<float>(i), HeartsTop}, HeartSize};
    auto& heart = widgets.Sprite(hearts, "Heart" + number, place, SpriteKind::Heart, LiveHeart);
    manager.heartImages.emplace_back(&heart);
  }
  // The manager needs both colours to repaint hearts as lives change; they start out live.
  manager.liveHeartColor = LiveHeart;
  manager.lostHeartColor = LostHeart;
}

GameObject& BuildGauge(ScreensWidgets& widgets, GameObject& card, LosableMiniGameManagerBase& manager) {
  GameObject& gauge = widgets.Node(card, "Continue Gauge", {Top, {0, -420}, {GaugeSize, GaugeSize}});
  widgets.Sprite(gauge, "Track", {Middle, {0, 0}, Vector2(GaugeSize * GaugeTrackShare)}, SpriteKind::Ring,
                 Palette::SlotGrey);
  auto& fill =
      widgets.Sprite(gauge, "Fill", {Middle, {0, 0}, Vector2(GaugeSize)}, SpriteKind::Ring, Palette::Green);
  // The fill starts at the top and runs counter-clockwise, so as its amount falls the gap opens
  // clockwise like a clock hand: at 0.75 the upper right quarter is empty.
  fill.SetFillMethod(engine::ui::FillMethod::Radial360);
  fill.SetFillOrigin(engine::ui::FillOrigin::Top);
  fill.SetFillClockwise(false);
  manager.continueOffer.gauge = &fill;
  manager.continueOffer.secondsText =
      &widgets.Label(gauge, "Seconds Left", {Middle, {0, 0}, {260, 200}}, "3", 170, Palette::White);
  return gauge;
}

}  // namespace

// Call it once the canvas has its final parent, because the panel is attached to whatever parent
// the canvas has at that moment.
void ContinuePanelBuilder::Build(engine::Scene& scene, GameObject& canvas,
                                 LosableMiniGameManagerBase& manager,
                                 const engine::Ref<Managers::AudioManager>& audio) {
  ScreensWidgets widgets(scene);
  // Being outside the panel, the hearts stay visible while it is hidden.
  BuildHearts(widgets, canvas, manager);

  // Its own canvas beside the given one, drawn over the praise words of the overlay but under the ads.
  GameObject& panel = engine::ui::CreateUiObject(scene, "Continue Panel", canvas.GetTransform().GetParent());
  panel.AddComponent<engine::ui::Canvas>().SetSortOrder(PanelSortOrder);
  widgets.Backdrop(panel, Palette::Dim);
  auto& card =
      widgets.Sprite(panel, "Card", {Middle, {0, 60}, CardSize}, SpriteKind::RoundedRectangle, Palette::Card);
  GameObject& cardObject = card.GetGameObject();
  widgets.Label(cardObject, "Title", {Top, {0, -120}, {800, 150}}, "CONTINUE?", 120, Palette::Gold);
  BuildGauge(widgets, cardObject, manager);
  auto& cost = widgets.Label(cardObject, "Cost", {Top, {0, -720}, {780, 130}},
                             "Watch a short ad\nto play on with 1 life", 50, Palette::White);
  cost.SetWrapping(true);

  auto& button = widgets.Button(cardObject, "ContinueButton", {Bottom, {0, 180}, {700, 190}}, Palette::Orange,
                                Palette::OrangeShadow, "CONTINUE", 80);
  // Relies on the child names "Face" and "Label" that the button widget gives its parts; both
  // lookups are dereferenced directly, so a renamed part breaks this.
  GameObject& face = *button.GetGameObject().FindChild("Face");
  // Shifts the caption right to make room for the ad tag at the left end of the face.
  face.FindChild("Label")->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({70, 0});
  auto& adTag = widgets.Sprite(face, "Ad Tag", {{0, 0.5f}, {100, 0}, {130, 80}}, SpriteKind::RoundedRectangle,
                               Palette::Ink);
  widgets.Label(adTag.GetGameObject(), "Text", {Middle, {0, 0}, {130, 80}}, "\u25B6AD", 38);
  WirePress(button, manager, audio, &LosableMiniGameManagerBase::OnContinueButtonPushed);

  // A child of the panel, not of the card: the card's lower edge is at 60 - 540 = -480, and this
  // sits below it at -600.
  auto& decline =
      widgets.TextButton(panel, "NoThanksButton", {Middle, {0, -600}, {520, 110}}, "No thanks", 60);
  WirePress(decline, manager, audio, &LosableMiniGameManagerBase::OnNoThanksButtonPushed);

  // The manager gets the two objects separately because they appear at different times: showing
  // the panel does not show the decline button.
  manager.continueOffer.continuingUI = &panel;
  manager.continueOffer.noThanksUI = &decline.GetGameObject();
  // Authored hidden: the first offer shows it after its delay even where the game never hides it.
  decline.GetGameObject().SetActive(false);
  panel.SetActive(false);
}

}  // namespace Brindle::Scene
