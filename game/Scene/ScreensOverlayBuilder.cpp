/*
 * Builds the overlay that stays over the other screens: a coin counter in the top right corner and
 * a template for praise texts. No button is wired here, so the builder takes just the view model
 * and no audio. The counter exists from the start, while praise labels have to be made from the
 * template later.
 */
#include "game/Scene/ScreensOverlayBuilder.h"

#include "game/Scene/ScreensPalette.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::GameObject;
using engine::Vector2;
using Palette = ScreensPalette;

// Over the screens, under the house ads and the review prompt.
constexpr int SortOrder = 40;
// The box is far larger than one line of size 90 text needs, which leaves room for longer words.
constexpr Vector2 PraiseSize{1000, 240};
constexpr float PraiseFontSize = 90;

}  // namespace

Views::AlwaysVisibleView& ScreensOverlayBuilder::Build(ScreensWidgets& widgets,
                                                       ViewModels::MainViewModel& mainViewModel) {
  GameObject& screen = widgets.Screen("Always Visible View", SortOrder);
  auto& view = screen.AddComponent<Views::AlwaysVisibleView>();
  view.dataContext = &mainViewModel;

  // Anchored to the top right corner with negative offsets, so it keeps its distance from that
  // corner at any screen width.
  auto& pill = widgets.Sprite(screen, "Coin Count", {{1, 1}, {-230, -115}, {410, 116}},
                              SpriteKind::RoundedRectangle, Palette::Pill);
  widgets.Coin(pill.GetGameObject(), "Coin", {{0, 0.5f}, {58, 0}, {96, 96}});
  auto& count =
      widgets.Label(pill.GetGameObject(), "Coin Count Text", {{0.5f, 0.5f}, {36, 0}, {290, 100}}, "0", 68);
  // Right alignment keeps the last digit in place, so a growing number spreads left towards the
  // coin.
  count.SetAlignment(engine::ui::Alignment::MiddleRight);
  view.coinCountObject = &pill.GetGameObject();
  // Stored as a template and not as a label: nothing is added to the screen here.
  view.praisePrefab = ScreensWidgets::LabelTemplate("Praise", PraiseSize, "", PraiseFontSize, Palette::White);
  return view;
}

}  // namespace Brindle::Scene
