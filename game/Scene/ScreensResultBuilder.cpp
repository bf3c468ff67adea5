/*
 * Lays out the result screen: the heading, three stars, the score card and the buttons that claim,
 * retry or finish. Build makes the screen and its view, then three helpers each fill one part of
 * the content and store their widgets in the same view. Several widgets share one place on
 * purpose, as alternatives for the view to choose from. The view must have its component before
 * the helpers run, since they write into it.
 */
#include "game/Scene/ScreensResultBuilder.h"

#include "engine/core/Transform.h"
#include "game/Behaviours/Ambient/PulseScaleUpDownBehaviour.h"
#include "game/Behaviours/Ambient/ScaleUpDownBehaviour.h"
#include "game/Scene/ScreenWiring.h"
#include "game/Scene/ScreensPalette.h"
#include "game/UI/PulseBlinkBehaviour.h"
#include "game/UI/RewardedAdButton.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::GameObject;
using engine::Vector2;
using Palette = ScreensPalette;
using Views::ResultView;

// Above the title screen (10), below the daily reward (30) and the overlay (40).
constexpr int SortOrder = 20;
using ScreenAnchors::Bottom;
using ScreenAnchors::Middle;
using ScreenAnchors::Top;
constexpr float TotalScorePulseFrequency = 1.6f;

// Draws each star twice, a grey slot and a rimmed star on the same spot, and gives the view just
// the rimmed ones. With a star hidden, its slot still shows.
void BuildStars(ScreensWidgets& widgets, GameObject& content, ResultView& view) {
  struct Slot {
    Vector2 position;
    float size;
    float tilt;
  };
  // Position, size and tilt. The outer two mirror each other with opposite tilts; the middle one
  // is larger (290 against 230) and sits 50 higher.
  constexpr Slot slots[] = {{{-270, -530}, 230, 14}, {{0, -480}, 290, 0}, {{270, -530}, 230, -14}};
  int index = 0;
  for (const Slot& slot : slots) {
    // The index is raised before use, so the names run from "Star 1" to "Star 3".
    const std::string name = "Star " + std::to_string(++index);
    auto& empty = widgets.Sprite(content, name + " Slot", {Top, slot.position, {slot.size, slot.size}},
                                 SpriteKind::Star, Palette::SlotGrey);
    empty.GetTransform().SetLocalEulerAngles({0, 0, slot.tilt});
    auto& star = widgets.RimmedStar(content, name, {Top, slot.position, {slot.size, slot.size}});
    star.GetTransform().SetLocalEulerAngles({0, 0, slot.tilt});
    // Added from left to right, so the order of the table above is also the order of the stars in
    // the view.
    view.starImages.emplace_back(&star);
  }
}

// Nests the total, the VIP stamp and the box gauge inside the card. Hiding the card therefore
// hides them all, while the view can still switch each part through its own pointer.
void BuildScoreCard(ScreensWidgets& widgets, GameObject& content, ResultView& view) {
  auto& card = widgets.Sprite(content, "Score Card", {Top, {0, -925}, {900, 500}},
                              SpriteKind::RoundedRectangle, Palette::Card);
  GameObject& cardObject = card.GetGameObject();
  // The card itself is the score block: it comes in first, and the total and gauge fill it.
  cardObject.SetName("Scanning Score Contents");
  widgets.Label(cardObject, "Caption", {Top, {0, -70}, {860, 90}}, "TODAY'S TAKINGS", 52, Palette::Faded);
  view.scanningScoreContents = &cardObject;

  GameObject& total = widgets.Node(cardObject, "Total Score Contents", {Top, {0, -200}, {860, 170}});
  widgets.Coin(total, "Coin", {Middle, {-300, 0}, {130, 130}});
  auto& totalText =
      widgets.Label(total, "Total Score", {Middle, {30, 0}, {500, 170}}, "0", 130, Palette::Gold);
  // Sits on the text object alone, so the number pulses and the coin beside it stays still. The
  // amplitude keeps the component's default.
  auto& pulse = totalText.GetGameObject().AddComponent<Behaviours::ScaleUpDownBehaviour>();
  pulse.frequency = TotalScorePulseFrequency;
  view.totalScoreText = &totalText;
  view.totalScoreContents = &total;

  // Anchored to the card's top right corner and raised 10 above its edge, so the tilted stamp
  // sticks out over the card.
  auto& vip = widgets.Sprite(cardObject, "VIP 5X", {{1, 1}, {-40, 10}, {200, 86}},
                             SpriteKind::RoundedRectangle, Palette::Orange);
  vip.GetTransform().SetLocalEulerAngles({0, 0, -12});
  widgets.Label(vip.GetGameObject(), "Text", {Middle, {0, 0}, {200, 86}}, "VIP x5", 44);
  view.vip5XImage = &vip.GetGameObject();

  GameObject& gauge = widgets.Node(cardObject, "Box Gauge Contents", {Bottom, {0, 100}, {860, 170}});
  auto& box = widgets.Sprite(gauge, "Box", {Middle, {-340, 0}, {130, 120}}, SpriteKind::RoundedRectangle,
                             Palette::BoxBrown);
  widgets.Sprite(box.GetGameObject(), "Ribbon", {Middle, {0, 0}, {28, 120}}, SpriteKind::None,
                 Palette::BoxRibbon);
  widgets.Label(gauge, "Caption", {Middle, {60, 52}, {600, 60}}, "NEXT REWARD", 40, Palette::Faded);
  // The bar and the percentage below have the same position and size, which centres the text on
  // the bar. Move or resize them together.
  view.boxGaugeSlider = &widgets.Gauge(gauge, "Box Gauge", {Middle, {60, -22}, {600, 62}});
  view.boxGaugeText = &widgets.Label(gauge, "Box Gauge Text", {Middle, {60, -22}, {600, 62}}, "0%", 44);
  view.boxGaugeContents = &gauge;
}

// Builds the claim button with its ad tag and two separate animations: a flash on the face and a
// swelling of the whole button.
void BuildClaimAdButton(ScreensWidgets& widgets, GameObject& content, ResultView& view) {
  auto& button = widgets.Button(content, "ClaimAdButton", {Bottom, {0, 560}, {720, 210}}, Palette::Orange,
                                Palette::OrangeShadow, "CLAIM 5X", 96);
  GameObject& object = button.GetGameObject();
  GameObject& face = *object.FindChild("Face");
  auto& label = *face.FindChild("Label")->GetComponent<engine::ui::Text>();
  // Shifts the caption 70 to the right and shrinks it from 96 to 88, so it clears the ad tag on
  // the left of the face.
  label.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({70, 0});
  label.SetFontSize(88);
  view.claimAdMultiplierText = &label;
  widgets.Shine(face, {720, 196});
  auto& adTag = widgets.Sprite(face, "Ad Tag", {{0, 0.5f}, {95, 0}, {130, 80}}, SpriteKind::RoundedRectangle,
                               Palette::Ink);
  widgets.Label(adTag.GetGameObject(), "Text", {Middle, {0, 0}, {130, 80}}, "\u25B6AD", 38);
  // Starts fully transparent and becomes visible only when the blink raises its opacity, at most
  // to 0.3. Its size repeats the 720 by 196 passed to Shine above, so both follow any change of
  // the button's size.
  auto& shine =
      widgets.Sprite(face, "Shine", {Middle, {0, 0}, {720, 196}}, SpriteKind::RoundedRectangle, {1, 1, 1, 0});
  auto& blink = shine.GetGameObject().AddComponent<UI::PulseBlinkBehaviour>();
  blink.min = {1, 1, 1, 0};
  blink.max = {1, 1, 1, 0.3f};
  // The four durations add up to 1.7, those of the scaler below to 1.3, so flash and swell do not
  // repeat in step.
  blink.minDuration = 1.1f;
  blink.positiveEdgeTransientDuration = 0.15f;
  blink.maxDuration = 0.05f;
  blink.negativeEdgeTransientDuration = 0.4f;
  auto& scaler = object.AddComponent<Behaviours::PulseScaleUpDownBehaviour>();
  scaler.min = {1, 1, 1};
  // Grows by 7 percent in width and height: the 720 wide button reaches about 770, which needs
  // free space on both sides.
  scaler.max = {1.07f, 1.07f, 1};
  scaler.minDuration = 0.6f;
  scaler.positiveEdgeTransientDuration = 0.25f;
  scaler.maxDuration = 0.1f;
  scaler.negativeEdgeTransientDuration = 0.35f;
  auto& adButton = object.AddComponent<UI::RewardedAdButton>();
  // Called once the face, label and tag exist; keep it after the code that creates them.
  adButton.FindReferences();
  view.claimAdButton = &adButton;
  Wire(button, view, &ResultView::OnClaimAdButtonPushed);
}

}  // namespace

ResultView& ScreensResultBuilder::Build(ScreensWidgets& widgets, const ScreenManagers& managers) {
  GameObject& screen = widgets.Screen("Result View", SortOrder);
  auto& view = screen.AddComponent<ResultView>();
  view.dataContext = &managers.mainViewModel;
  view.audioManager = &managers.audio;
  GameObject& content = widgets.Group(screen, "Content");
  widgets.Backdrop(content, Palette::Dim);

  // Victory and defeat take the same place, so the view has to show one at a time.
  view.victoryText =
      &widgets.Label(content, "Victory", {Top, {0, -250}, {1000, 170}}, "VICTORY!", 140, Palette::Gold);
  view.defeatText =
      &widgets.Label(content, "Defeat", {Top, {0, -250}, {1000, 170}}, "DEFEAT", 140, Palette::Red);
  BuildStars(widgets, content, view);
  BuildScoreCard(widgets, content, view);
  BuildClaimAdButton(widgets, content, view);

  // Retry, done and the ad claim button are all centred 560 above the bottom. They overlap if more
  // than one is active, and the view gets a pointer to each to prevent that.
  auto& retry = widgets.Button(content, "RetryButton", {Bottom, {0, 560}, {640, 200}}, Palette::Green,
                               Palette::GreenShadow, "RETRY", 96);
  view.retryButton = &retry;
  Wire(retry, view, &ResultView::OnRetryButtonPushed);
  auto& done = widgets.Button(content, "DoneButton", {Bottom, {0, 560}, {640, 200}}, Palette::Green,
                              Palette::GreenShadow, "DONE", 96);
  view.doneButton = &done;
  Wire(done, view, &ResultView::OnDoneButtonPushed);
  // Stands 190 below the shared button place, so it can be shown together with the ad claim
  // button.
  auto& normal =
      widgets.TextButton(content, "ClaimNormalButton", {Bottom, {0, 370}, {640, 100}}, "Claim 0", 58);
  view.claimNormalButton = &normal;
  // The button's own label, fetched by name so the view can replace the amount in "Claim 0".
  view.claimNormalAmountText = normal.GetGameObject().FindChild("Label")->GetComponent<engine::ui::Text>();
  Wire(normal, view, &ResultView::OnClaimNormalPushed);
  return view;
}

}  // namespace Brindle::Scene
