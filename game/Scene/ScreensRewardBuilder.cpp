/*
 * Builds the reward box screen and fills in the view's fields as the widgets are made. The view is
 * created before them because BuildReveal writes into it and the Wire calls bind buttons to it.
 * Widgets that stand in for each other, such as the closed box and the reveal or the GET and DONE
 * buttons, are placed on the same spot, and nothing is hidden here, so showing the right one is
 * left to the view. Children are created back to front, so moving a call changes what covers what.
 */
#include "game/Scene/ScreensRewardBuilder.h"

#include "engine/core/Transform.h"
#include "game/Behaviours/Ambient/RotateBehaviour.h"
#include "game/Enums/SkinType.h"
#include "game/Scene/ScreenWiring.h"
#include "game/Scene/ScreensPalette.h"
#include "game/Scene/SkinLooks.h"
#include "game/Scene/SkinPortraits.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::GameObject;
using engine::Vector2;
using Palette = ScreensPalette;
using Enums::SkinType;
using Views::RewardView;

// Must stay above the result screen's order, since that screen is left up underneath this one.
constexpr int SortOrder = 30;
using ScreenAnchors::Bottom;
using ScreenAnchors::Middle;
using ScreenAnchors::Top;
// Shared by the closed box and the reveal, so the prize appears where the box stood.
constexpr Vector2 RevealPosition{0, 60};
constexpr engine::Vector3 StandSpin{0, 60, 0};

// Offsets are from the box's centre. The body spans y -210 to 110 and the lid 90 to 200, so the
// lid overlaps it by 20 and, being 50 wider, juts out 25 on each side. The bows start at 185,
// tucked into the lid's top edge.
GameObject& BuildClosedBox(ScreensWidgets& widgets, GameObject& content) {
  GameObject& box = widgets.Node(content, "Before Open", {Middle, RevealPosition, {460, 460}});
  auto& body = widgets.Sprite(box, "Body", {Middle, {0, -50}, {400, 320}}, SpriteKind::RoundedRectangle,
                              Palette::BoxBrown);
  // A child of the body and equally tall, so the band runs its full height; the lid carries its
  // own piece at the same width to continue it.
  widgets.Sprite(body.GetGameObject(), "Ribbon", {Middle, {0, 0}, {76, 320}}, SpriteKind::None,
                 Palette::BoxRibbon);
  auto& lid = widgets.Sprite(box, "Lid", {Middle, {0, 145}, {450, 110}}, SpriteKind::RoundedRectangle,
                             Palette::GoldDeep);
  widgets.Sprite(lid.GetGameObject(), "Ribbon", {Middle, {0, 0}, {76, 110}}, SpriteKind::None,
                 Palette::BoxRibbon);
  widgets.Sprite(box, "Bow Left", {Middle, {-60, 225}, {110, 80}}, SpriteKind::Circle, Palette::BoxRibbon);
  widgets.Sprite(box, "Bow Right", {Middle, {60, 225}, {110, 80}}, SpriteKind::Circle, Palette::BoxRibbon);
  return box;
}

// One picture per skin under each kind's display; the view shows the one being won.
GameObject& BuildSkinPictures(ScreensWidgets& widgets, GameObject& reveal, SkinType kind) {
  GameObject& pictures = widgets.Node(reveal, kind == SkinType::Scanner ? "Scanner Reward" : "Cart Reward",
                                      {Middle, {0, 0}, {600, 600}});
  // Every kind other than Scanner takes the cart branch, so a new kind would need its own case
  // here and in the node's name.
  if (kind == SkinType::Scanner) {
    for (const SkinLooks::Scanner& look : SkinLooks::Scanners())
      SkinPortraits::Scanner(widgets, pictures, look);
  } else {
    for (const SkinLooks::Cart& look : SkinLooks::Carts()) SkinPortraits::Cart(widgets, pictures, look);
  }
  return pictures;
}

// Sets the light, the coin text and the three reward parents on the view, and returns the root for
// the caller to store. The light comes first so that the rewards are drawn over it. The three
// parents have the same centre and size, so only one should be visible at a time.
GameObject& BuildReveal(ScreensWidgets& widgets, GameObject& content, RewardView& view) {
  GameObject& reveal = widgets.Node(content, "After Open", {Middle, RevealPosition, {600, 600}});
  view.lightImage = &widgets.Sunburst(reveal, "Light", {Middle, {0, 0}, {560, 560}});
  GameObject& coins = widgets.Node(reveal, "Coin Reward", {Middle, {0, 0}, {600, 600}});
  widgets.Coin(coins, "Coin", {Middle, {0, 90}, {260, 260}});
  view.coinRewardAmountText = &widgets.Label(coins, "Coin Reward Amount", {Middle, {0, -150}, {600, 220}},
                                             "TIPS\n0", 88, Palette::Gold);
  view.coinRewardParent = &coins;
  view.scannerRewardParent = &BuildSkinPictures(widgets, reveal, SkinType::Scanner);
  view.cartRewardParent = &BuildSkinPictures(widgets, reveal, SkinType::Cart);
  return reveal;
}

}  // namespace

RewardView& ScreensRewardBuilder::Build(ScreensWidgets& widgets, const ScreenManagers& managers,
                                        Behaviours::SwitchScannerSkinBehaviour& scannerSkin,
                                        Behaviours::SwitchCartSkinBehaviour& cartSkin) {
  GameObject& screen = widgets.Screen("Reward View", SortOrder);
  auto& view = screen.AddComponent<RewardView>();
  view.dataContext = &managers.mainViewModel;
  view.audioManager = &managers.audio;
  view.scannerSkinDisplay = &scannerSkin;
  view.cartSkinDisplay = &cartSkin;
  GameObject& content = widgets.Group(screen, "Content");
  // Opaque enough to hide the result screen, which stays up underneath.
  widgets.Backdrop(content, {0.05f, 0.04f, 0.12f, 1});

  view.earningTypeText =
      &widgets.Label(content, "Earning Type", {Top, {0, -290}, {1040, 170}}, "", 100, Palette::Gold);
  view.scannerSkinRewardProgressionBoxGaugeSlider =
      &widgets.Gauge(content, "Progression Gauge", {Top, {0, -470}, {700, 66}});
  // Same placement as the gauge and created after it, so the percentage reads on top of the track.
  view.scannerSkinRewardProgressionText =
      &widgets.Label(content, "Progression Text", {Top, {0, -470}, {700, 66}}, "0%", 46);
  // The two captions share one line of the screen. Each goes into its own list, so that the
  // finished and unfinished states can be switched separately.
  auto& achieved =
      widgets.Label(content, "Achieved", {Top, {0, -570}, {900, 80}}, "BOX COMPLETE!", 56, Palette::White);
  view.achievedObjects.emplace_back(&achieved.GetGameObject());
  auto& inProgress = widgets.Label(content, "In Progress", {Top, {0, -570}, {900, 80}},
                                   "KEEP SCANNING TO FILL THE BOX", 48, Palette::Faded);
  view.inProgressObjects.emplace_back(&inProgress.GetGameObject());

  view.afterOpenTransform = &BuildReveal(widgets, content, view);
  view.beforeOpenTransform = &BuildClosedBox(widgets, content);
  // The spin goes on the display's parent, which leaves the display's own rotation alone. A
  // display without a parent gets no spin, and the view's scannerRotateBehaviour is then not set
  // here.
  if (engine::Transform* stand = scannerSkin.GetTransform().GetParent()) {
    auto& spin = stand->GetGameObject().AddComponent<Behaviours::RotateBehaviour>();
    spin.speed = StandSpin;
    view.scannerRotateBehaviour = &spin;
  }

  // The glow is a sibling behind the button, not its child, so hiding the button does not hide it;
  // hence the separate field on the view. It is 180 wider and 90 taller, which leaves a rim of
  // light all round.
  auto& getGlow = widgets.Sprite(content, "Get Glow", {Bottom, {0, 560}, {820, 300}}, SpriteKind::Circle,
                                 {1, 0.9f, 0.4f, 0.14f});
  view.backgroundGetButton = &getGlow.GetGameObject();
  auto& get = widgets.Button(content, "GetButton", {Bottom, {0, 560}, {640, 210}}, Palette::Green,
                             Palette::GreenShadow, "GET", 100);
  // "Face" and "Label" are the names ScreensWidgets::Button gives its children; renaming them
  // there breaks these lookups, whose results are used without a check.
  GameObject& face = *get.GetGameObject().FindChild("Face");
  // Moves the caption right to make room for the ad tag, which is centred 110 in from the face's
  // left edge and 130 wide, so it covers 45 to 175.
  face.FindChild("Label")->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({50, 0});
  auto& adTag = widgets.Sprite(face, "Ad Tag", {{0, 0.5f}, {110, 0}, {130, 80}}, SpriteKind::RoundedRectangle,
                               Palette::Ink);
  widgets.Label(adTag.GetGameObject(), "Text", {Middle, {0, 0}, {130, 80}}, "\u25B6AD", 38);
  view.getButton = &get.GetGameObject();
  Wire(get, view, &RewardView::OnGetButtonPushed);

  auto& doneGlow = widgets.Sprite(content, "Done Glow", {Bottom, {0, 560}, {820, 300}}, SpriteKind::Circle,
                                  {0.5f, 1, 0.5f, 0.12f});
  view.backgroundDoneButton = &doneGlow.GetGameObject();
  auto& done = widgets.Button(content, "RewardDoneButton", {Bottom, {0, 560}, {640, 210}}, Palette::Green,
                              Palette::GreenShadow, "DONE", 100);
  view.doneButton = &done.GetGameObject();
  Wire(done, view, &RewardView::OnDoneButtonPushed);
  // Sits below the button above it: that one reaches down to 560 - 105 = 455, and this one up to
  // 370 + 50 = 420.
  auto& lose =
      widgets.TextButton(content, "RewardLoseButton", {Bottom, {0, 370}, {560, 100}}, "No, thanks", 56);
  view.loseButton = &lose.GetGameObject();
  Wire(lose, view, &RewardView::OnLoseButtonPushed);
  return view;
}

}  // namespace Brindle::Scene
