/*
 * Lays out the upgrade canvas with widgets and ties them to one view component. Build makes the
 * screen, the view and the panel, then calls BuildRow once per track. BuildRow makes the card, has
 * BuildIcon draw the picture and BuildBuyButton the button, and returns the row's pointers, which
 * Build copies into that track's fields of the view. The texts set here are only starting values,
 * since the view receives the pointers to the level and cost labels. Positions come from the
 * constants below, which depend on one another.
 */
#include "game/Scene/UpgradeScreenBuilder.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/Scene/ScreenWiring.h"
#include "game/Scene/ScreensPalette.h"
#include "game/Scene/ScreensWidgets.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::GameObject;
using engine::Vector2;
using Palette = ScreensPalette;
using Views::UpdateInteriorView;

// Over the title screen, which never shows with it; under the overlay's coin counter.
constexpr int SortOrder = 14;
using ScreenAnchors::Bottom;
using ScreenAnchors::Middle;
using ScreenAnchors::Top;
// Anchors at the middle of the left and right edges: from Left a positive x leads inwards, from
// Right a negative one does.
constexpr Vector2 Left{0, 0.5f};
constexpr Vector2 Right{1, 0.5f};
// The panel starts just above the ad banner; the store shows above the panel.
constexpr float PanelBottom = 160;
// The height has to hold three rows: the last centre is at 210 + 2 * 164 = 538 from the top and
// its lower edge at 613, which leaves 27 of the 640. A fourth row needs a taller panel.
constexpr Vector2 PanelSize{1040, 640};
constexpr Vector2 ExitSize{250, 104};
constexpr float ExitFontSize = 48;
// The header buttons are centred here and 104 high, so they end at 124; the first row's card
// begins at 210 - 75 = 135.
constexpr float HeaderFromTop = 72;
constexpr Vector2 RowSize{1000, 150};
constexpr float FirstRowFromTop = 210;
// Must exceed the row height of 150; the 14 left over is the gap between cards.
constexpr float RowPitch = 164;
constexpr Vector2 BuyButtonSize{370, 128};
// The price sits right of the coin or the ad tag, wide enough for "MAX LV.".
constexpr float CostOffset = 53;
// Centred 53 right of the middle, the label spans -69 to 175 on a face that reaches 185 each way.
// The ad tag ends at -73, so there is little room to widen it on either side.
constexpr float CostWidth = 244;
constexpr float RowFontSize = 56;
constexpr float CostFontSize = 48;
constexpr engine::Color DisabledColor{0.58f, 0.57f, 0.66f, 1};

// The widgets of one row, for the view's fields.
struct RowWidgets {
  // Null until the row is built: BuildBuyButton sets the button, the cost text and both images,
  // BuildRow the other two texts.
  UI::RewardedAdButton* button = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::Text* levelText = nullptr;
  engine::ui::Text* costText = nullptr;
  GameObject* billImage = nullptr;
  GameObject* playAdImage = nullptr;
};

// The track's picture on a round plate: striped wall, a star for decor, a gift-wrapped box for goods.
void BuildIcon(ScreensWidgets& widgets, GameObject& row, const std::string& track) {
  auto& plate = widgets.Sprite(row, "Icon", {Left, {90, 0}, {126, 126}}, SpriteKind::Circle, Palette::Ink);
  GameObject& icon = plate.GetGameObject();
  // Names are compared exactly, and a track that is neither of the two named here falls through to
  // the box.
  if (track == "Wallpaper") {
    widgets.Sprite(icon, "Wall", {Middle, {0, 0}, {76, 76}}, SpriteKind::RoundedRectangle, Palette::Blue);
    // The outer stripes end at 22 + 4.5 = 26.5 from the centre, inside the wall's half width of
    // 38.
    for (float x : {-22.0f, 0.0f, 22.0f})
      widgets.Sprite(icon, "Stripe", {Middle, {x, 0}, {9, 70}}, SpriteKind::None, Palette::BlueShadow);
  } else if (track == "Decor") {
    widgets.Sprite(icon, "Star", {Middle, {0, 2}, {92, 92}}, SpriteKind::Star, Palette::Gold);
  } else {
    widgets.Sprite(icon, "Box", {Middle, {0, -4}, {80, 70}}, SpriteKind::RoundedRectangle, Palette::BoxBrown);
    widgets.Sprite(icon, "Ribbon", {Middle, {0, -4}, {16, 70}}, SpriteKind::None, Palette::BoxRibbon);
  }
}

// The buy button: its label is the price, after a coin, or "FREE" after a watch-ad tag.
void BuildBuyButton(ScreensWidgets& widgets, GameObject& row, const std::string& track,
                    UpdateInteriorView& view, void (UpdateInteriorView::*handler)(), RowWidgets& result) {
  // The centre is 370 / 2 + 14 = 199 in from the card's right edge, which leaves a margin of 14.
  // The label starts empty and is passed on as costText.
  auto& button =
      widgets.Button(row, "Buy" + track + "Button", {Right, {-BuyButtonSize.x / 2 - 14, 0}, BuyButtonSize},
                     Palette::Green, Palette::GreenShadow, "", CostFontSize);
  // The lookups depend on the child names that the button widget gives its parts; Face and Label
  // must both exist, as the results are dereferenced at once.
  GameObject& face = *button.GetGameObject().FindChild("Face");
  auto& label = *face.FindChild("Label")->GetComponent<engine::ui::Text>();
  label.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({CostOffset, 0});
  label.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({CostWidth, BuyButtonSize.y - 14});
  result.costText = &label;
  widgets.Shine(face, {BuyButtonSize.x, BuyButtonSize.y - 14});
  // The coin and the ad tag take the same place at the left end of the face. Both are built, and
  // the view gets both objects so that it can show the one that fits the price.
  result.billImage = &widgets.Coin(face, "Bill", {Left, {58, 0}, {74, 74}});
  auto& adTag =
      widgets.Sprite(face, "Play Ad", {Left, {64, 0}, {96, 62}}, SpriteKind::RoundedRectangle, Palette::Ink);
  widgets.Label(adTag.GetGameObject(), "Text", {Middle, {0, 0}, {96, 62}}, "\u25B6AD", 28);
  result.playAdImage = &adTag.GetGameObject();
  // Goes on the same object as the plain button, after the face has its label, coin and tag. The
  // row hands out this component, while the click handler is wired to the plain button.
  auto& adButton = button.GetGameObject().AddComponent<UI::RewardedAdButton>();
  adButton.FindReferences();
  result.button = &adButton;
  Wire(button, view, handler);
}

RowWidgets BuildRow(ScreensWidgets& widgets, GameObject& panel, int index, const std::string& track,
                    const std::string& caption, UpdateInteriorView& view,
                    void (UpdateInteriorView::*handler)()) {
  RowWidgets result;
  // Rows stack downwards by index: index 0 is centred at -210, 1 at -374 and 2 at -538.
  auto& card = widgets.Sprite(panel, track + " Row",
                              {Top, {0, -FirstRowFromTop - RowPitch * static_cast<float>(index)}, RowSize},
                              SpriteKind::RoundedRectangle, Palette::CardLight);
  GameObject& row = card.GetGameObject();
  BuildIcon(widgets, row, track);
  // Both texts are centred at 355 and 400 wide, so they span 155 to 555: just past the icon plate,
  // which ends at 153, and short of the buy button, which starts at 616.
  result.text = &widgets.Label(row, track + " Text", {Left, {355, 26}, {400, 70}}, caption, RowFontSize);
  result.text->SetAlignment(engine::ui::Alignment::MiddleLeft);
  result.levelText = &widgets.Label(row, track + " Level Text", {Left, {355, -38}, {400, 56}}, "LV.0", 44);
  result.levelText->SetAlignment(engine::ui::Alignment::MiddleLeft);
  BuildBuyButton(widgets, row, track, view, handler, result);
  return result;
}

}  // namespace

UpdateInteriorView& UpgradeScreenBuilder::Build(engine::Scene& scene, const ScreenManagers& managers) {
  ScreensWidgets widgets(scene);
  GameObject& screen = widgets.Screen("Update Interior View", SortOrder);
  auto& view = screen.AddComponent<UpdateInteriorView>();
  // The view gets addresses, not copies, so the view model and the audio manager must live as long
  // as the view uses them.
  view.dataContext = &managers.mainViewModel;
  view.audioManager = &managers.audio;
  view.disabledColor = DisabledColor;
  GameObject& content = widgets.Group(screen, "Content");
  // The position is that of the panel's centre: 160 + 640 / 2 = 480 above the bottom, which puts
  // the lower edge at 160.
  auto& panel =
      widgets.Sprite(content, "Upgrade Panel", {Bottom, {0, PanelBottom + PanelSize.y / 2}, PanelSize},
                     SpriteKind::RoundedRectangle, Palette::Card);
  GameObject& panelObject = panel.GetGameObject();

  widgets.Label(panelObject, "Title", {Top, {0, -HeaderFromTop}, {440, 90}}, "UPGRADE", 66, Palette::Gold);
  // Mirrors the skins button below: each is 24 in from its own side, and both share the title's
  // height.
  auto& back = widgets.Button(panelObject, "UpdateInteriorBackButton",
                              {{0, 1}, {ExitSize.x / 2 + 24, -HeaderFromTop}, ExitSize}, Palette::Blue,
                              Palette::BlueShadow, "BACK", ExitFontSize);
  Wire(back, view, &UpdateInteriorView::OnBackButtonPushed);
  view.backButton = &back;
  auto& skins = widgets.Button(panelObject, "UpdateInteriorToSkinButton",
                               {{1, 1}, {-ExitSize.x / 2 - 24, -HeaderFromTop}, ExitSize}, Palette::Purple,
                               Palette::PurpleShadow, "SKINS", ExitFontSize);
  Wire(skins, view, &UpdateInteriorView::OnGoToChangeScannerSkinButtonPushed);
  view.goToChangeScannerSkinButton = &skins;

  // The index sets the place, the track name picks the icon and the object names, and the handler
  // receives the click; the three have to belong to the same track.
  const RowWidgets wallpaper = BuildRow(widgets, panelObject, 0, "Wallpaper", "WALLPAPER", view,
                                        &UpdateInteriorView::OnUpdateWallpaperButtonPushed);
  // The tracks' fields have matching types, so a pointer copied to the wrong track still compiles.
  // Check each name when adding or reordering rows.
  view.updateWallpaperButton = wallpaper.button;
  view.wallpaperText = wallpaper.text;
  view.wallpaperLevelText = wallpaper.levelText;
  view.wallpaperCostText = wallpaper.costText;
  view.wallpaperBillImage = wallpaper.billImage;
  view.wallpaperPlayAdImage = wallpaper.playAdImage;
  const RowWidgets decor = BuildRow(widgets, panelObject, 1, "Decor", "DECOR", view,
                                    &UpdateInteriorView::OnUpdateDecorButtonPushed);
  view.updateDecorButton = decor.button;
  view.decorText = decor.text;
  view.decorLevelText = decor.levelText;
  view.decorCostText = decor.costText;
  view.decorBillImage = decor.billImage;
  view.decorPlayAdImage = decor.playAdImage;
  const RowWidgets goods = BuildRow(widgets, panelObject, 2, "Goods", "GOODS", view,
                                    &UpdateInteriorView::OnUpdateGoodsButtonPushed);
  view.updateGoodsButton = goods.button;
  view.goodsText = goods.text;
  view.goodsLevelText = goods.levelText;
  view.goodsCostText = goods.costText;
  view.goodsBillImage = goods.billImage;
  view.goodsPlayAdImage = goods.playAdImage;
  return view;
}

}  // namespace Brindle::Scene
