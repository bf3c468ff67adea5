/*
 * Lays out the daily reward screen as three phase groups over a dimmed backdrop, plus a decline
 * button that stands outside them. The view component is added first and gets its view model and
 * audio, then each group, label and button is handed to it as it is made. The phases are stored as
 * separate objects, so each can be switched on its own.
 */
#include "game/Scene/ScreensDailyRewardBuilder.h"

#include "game/Scene/ScreenWiring.h"
#include "game/Scene/ScreensPalette.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::GameObject;
using engine::Vector2;
using Palette = ScreensPalette;
using Views::DailyRewardView;

// Puts this canvas above the title screen (10) and the result screen (20) and below the overlay
// (40).
constexpr int SortOrder = 30;
using ScreenAnchors::Bottom;
using ScreenAnchors::Middle;
using ScreenAnchors::Top;

}  // namespace

DailyRewardView& ScreensDailyRewardBuilder::Build(ScreensWidgets& widgets, const ScreenManagers& managers) {
  GameObject& screen = widgets.Screen("Daily Reward View", SortOrder);
  auto& view = screen.AddComponent<DailyRewardView>();
  view.dataContext = &managers.mainViewModel;
  view.audioManager = &managers.audio;
  GameObject& content = widgets.Group(screen, "Content");
  // The backdrop is made first, ahead of the phases it has to lie behind.
  widgets.Backdrop(content, Palette::Dim);

  GameObject& phase1 = widgets.Group(content, "Phase 1");
  // "DAY 1" is a starting text and the view receives the label itself; the "COMPLETE!" line below
  // is fixed, so no pointer to it is kept.
  view.dayCountText =
      &widgets.Label(phase1, "Day Count", {Top, {0, -300}, {1000, 170}}, "DAY 1", 140, Palette::Gold);
  widgets.Label(phase1, "Complete", {Top, {0, -450}, {1000, 120}}, "COMPLETE!", 96);
  view.phase1Objects = &phase1;

  GameObject& phase2 = widgets.Group(content, "Phase 2");
  widgets.Sunburst(phase2, "Light", {Middle, {0, 60}, {620, 620}});
  auto& card = widgets.Sprite(phase2, "Reward Card", {Middle, {0, 60}, {680, 560}},
                              SpriteKind::RoundedRectangle, Palette::Card);
  // Children of the card are placed from the card's edges, not the screen's: this caption hangs 70
  // below the card's top.
  widgets.Label(card.GetGameObject(), "Caption", {Top, {0, -70}, {640, 80}}, "DAILY BONUS", 60,
                Palette::Faded);
  widgets.Coin(card.GetGameObject(), "Coin", {Middle, {0, 20}, {210, 210}});
  view.earningAmountText = &widgets.Label(card.GetGameObject(), "Earning Amount",
                                          {Bottom, {0, 100}, {640, 150}}, "0", 120, Palette::Gold);
  view.phase2Objects = &phase2;

  GameObject& phase3 = widgets.Group(content, "Phase 3");
  auto& earn = widgets.Button(phase3, "EarnDailyRewardButton", {Bottom, {0, 560}, {680, 210}},
                              Palette::Orange, Palette::OrangeShadow, "CLAIM", 100);
  // The names "Face" and "Label" must match the children that the button widget creates, since
  // both lookups are dereferenced directly.
  GameObject& face = *earn.GetGameObject().FindChild("Face");
  // Moves the caption 50 to the right of centre to make room for the ad tag, which is anchored to
  // the left edge of the face.
  face.FindChild("Label")->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({50, 0});
  auto& adTag = widgets.Sprite(face, "Ad Tag", {{0, 0.5f}, {110, 0}, {130, 80}}, SpriteKind::RoundedRectangle,
                               Palette::Ink);
  widgets.Label(adTag.GetGameObject(), "Text", {Middle, {0, 0}, {130, 80}}, "\u25B6AD", 38);
  view.earnDailyRewardButton = &earn;
  Wire(earn, view, &DailyRewardView::OnEarnDailyRewardButtonPushed);
  view.phase3Objects = &phase3;

  // A child of the content rather than of phase 3, so switching that phase leaves it alone and the
  // view handles it through its own pointer. It sits 190 below the claim button (560 - 370).
  auto& lose =
      widgets.TextButton(content, "DailyRewardLoseButton", {Bottom, {0, 370}, {560, 100}}, "No, thanks", 56);
  view.loseButton = &lose;
  Wire(lose, view, &DailyRewardView::OnLoseButtonPushed);
  return view;
}

}  // namespace Brindle::Scene
