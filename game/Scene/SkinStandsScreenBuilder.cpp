/*
 * Lays out the skin screen's canvas and connects it to one ChangeScannerSkinView. The view is
 * added to the screen first, because each button made afterwards is wired to one of its handlers.
 * Along the way the view is given the shelf, the arrows, the badges and the two sets of objects
 * that belong to the tabs. The stands themselves are passed in ready made.
 */
#include "game/Scene/SkinStandsScreenBuilder.h"

#include <string>

#include "game/Scene/ScreenWiring.h"
#include "game/Scene/ScreensPalette.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SkinStandsLayout.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::GameObject;
using engine::Vector2;
using Palette = ScreensPalette;
using Views::ChangeScannerSkinView;

constexpr int SortOrder = 12;
using ScreenAnchors::Top;
constexpr Vector2 TabSize{440, 150};
constexpr float TabFontSize = 60;
// Measured down from the top anchor; BuildTab negates it because y grows upwards.
constexpr float TabsFromTop = 300;
constexpr float TabHighlightMargin = 26;
constexpr Vector2 ArrowSize{140, 180};
constexpr float ArrowFontSize = 80;
constexpr Vector2 ExitSize{340, 160};
constexpr float ExitFontSize = 64;
constexpr float ExitsFromBottom = 300;

// The two parts of a tab that the view needs to reach after the tab is built. The button itself
// isn't kept, as its wiring is done by then.
struct Tab {
  GameObject* highlight = nullptr;
  GameObject* badge = nullptr;
};

// A tab: a gold frame behind it while its shelf is shown, and a badge while a skin there can be claimed.
Tab BuildTab(ScreensWidgets& widgets, GameObject& content, ChangeScannerSkinView& view,
             const std::string& name, float x, const std::string& label,
             void (ChangeScannerSkinView::*handler)()) {
  const Vector2 position{x, -TabsFromTop};
  // The frame shares the tab's position but is 26 units larger each way, so 13 units show on every
  // side. It is the button's sibling, not its child, so switching it off leaves the button in
  // place.
  auto& highlight = widgets.Sprite(content, name + " Highlight",
                                   {Top, position, TabSize + Vector2(TabHighlightMargin, TabHighlightMargin)},
                                   SpriteKind::RoundedRectangle, Palette::Gold);
  auto& button = widgets.Button(content, name, {Top, position, TabSize}, Palette::Blue, Palette::BlueShadow,
                                label, TabFontSize);
  Wire(button, view, handler);
  return {&highlight.GetGameObject(), &widgets.Badge(button.GetGameObject())};
}

}  // namespace

ChangeScannerSkinView& SkinStandsScreenBuilder::Build(engine::Scene& scene, const ScreenManagers& managers,
                                                      GameObject& shelf, GameObject& scannerStands,
                                                      GameObject& cartStands) {
  ScreensWidgets widgets(scene);
  GameObject& screen = widgets.Screen("Change Scanner Skin View", SortOrder);
  auto& view = screen.AddComponent<ChangeScannerSkinView>();
  view.dataContext = &managers.mainViewModel;
  view.audioManager = &managers.audio;
  view.shelf = &shelf;
  // Negative because later pages lie to the right: shifting the shelf by -4.6 brings the next page
  // to where the current one stood.
  view.shelfPageFeedAmount = {-SkinStandsLayout::PageWidth, 0, 0};
  GameObject& content = widgets.Group(screen, "Content");

  // Half a tab plus 20 is 240, so the tabs' inner edges are 20 units from the middle and the gap
  // between them is 40.
  const float tabOffset = TabSize.x / 2 + 20;
  const Tab scanners = BuildTab(widgets, content, view, "ScannersTabButton", -tabOffset, "SCANNERS",
                                &ChangeScannerSkinView::OnScannersButtonPushed);
  const Tab carts = BuildTab(widgets, content, view, "CartsTabButton", tabOffset, "CARTS",
                             &ChangeScannerSkinView::OnCartsButtonPushed);
  view.scannerSkinUnreadBadgeImage = scanners.badge;
  view.cartSkinUnreadBadgeImage = carts.badge;
  // A group of stands and its tab's frame go in one list, so that they can be shown and hidden
  // together.
  view.scannersObjects = {&scannerStands, scanners.highlight};
  view.cartsObjects = {&cartStands, carts.highlight};

  // Each arrow is anchored to the middle of its own screen edge. Half its width plus 16 moves it
  // inwards by 86, which leaves a margin of 16 units.
  auto& left = widgets.Button(content, "SkinLeftButton", {{0, 0.5f}, {ArrowSize.x / 2 + 16, 0}, ArrowSize},
                              Palette::Orange, Palette::OrangeShadow, "\u25C0", ArrowFontSize);
  Wire(left, view, &ChangeScannerSkinView::OnLeftButtonPushed);
  view.leftButton = &left;
  auto& right = widgets.Button(content, "SkinRightButton", {{1, 0.5f}, {-ArrowSize.x / 2 - 16, 0}, ArrowSize},
                               Palette::Orange, Palette::OrangeShadow, "\u25B6", ArrowFontSize);
  Wire(right, view, &ChangeScannerSkinView::OnRightButtonPushed);
  view.rightButton = &right;

  // Anchored to the bottom left corner, with the shop button mirrored at the bottom right; 340 / 2
  // + 60 = 230 leaves 60 units to the side.
  auto& back = widgets.Button(content, "ChangeSkinBackButton",
                              {{0, 0}, {ExitSize.x / 2 + 60, ExitsFromBottom}, ExitSize}, Palette::Blue,
                              Palette::BlueShadow, "BACK", ExitFontSize);
  Wire(back, view, &ChangeScannerSkinView::OnBackButtonPushed);
  auto& interior = widgets.Button(content, "ChangeSkinToInteriorButton",
                                  {{1, 0}, {-ExitSize.x / 2 - 60, ExitsFromBottom}, ExitSize},
                                  Palette::Purple, Palette::PurpleShadow, "SHOP", ExitFontSize);
  Wire(interior, view, &ChangeScannerSkinView::OnGoToUpdateInteriorButtonPushed);
  return view;
}

}  // namespace Brindle::Scene
