#include "game/Scene/ScreensRewardBuilder.h"

#include "engine/core/Transform.h"
#include "game/Behaviours/Ambient/RotateBehaviour.h"
#include "game/Scene/ScreenWiring.h"
#include "game/Scene/ScreensPalette.h"

namespace Brindle::Scene {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::SpriteKind;
using Palette = ScreensPalette;
using Views::RewardView;

constexpr int SortOrder = 30;
using ScreenAnchors::Bottom;
using ScreenAnchors::Middle;
using ScreenAnchors::Top;
constexpr Vector2 RevealPosition{0, 60};
constexpr engine::Vector3 StandSpin{0, 60, 0};

GameObject& BuildClosedBox(ScreensWidgets& widgets, GameObject& content) {
  GameObject& box = widgets.Node(content, "Before Open", {Middle, RevealPosition, {460, 460}});
  auto& body = widgets.Sprite(box, "Body", {Middle, {0, -50}, {400, 320}}, SpriteKind::RoundedRectangle,
                              Palette::BoxBrown);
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

// A handheld scanner with its red window and beam.
GameObject& BuildScannerPicture(ScreensWidgets& widgets, GameObject& reveal) {
  GameObject& picture = widgets.Node(reveal, "Scanner Reward", {Middle, {0, 0}, {600, 600}});
  widgets
      .Sprite(picture, "Beam", {Middle, {150, 150}, {300, 26}}, SpriteKind::RoundedRectangle,
              {1, 0.2f, 0.2f, 0.55f})
      .GetTransform()
      .SetLocalEulerAngles({0, 0, 20});
  auto& grip = widgets.Sprite(picture, "Grip", {Middle, {-40, -90}, {120, 280}}, SpriteKind::RoundedRectangle,
                              Palette::Ink);
  grip.GetTransform().SetLocalEulerAngles({0, 0, -18});
  auto& head = widgets.Sprite(picture, "Head", {Middle, {0, 80}, {330, 150}}, SpriteKind::RoundedRectangle,
                              Palette::SlotGrey);
  head.GetTransform().SetLocalEulerAngles({0, 0, 20});
  widgets.Sprite(head.GetGameObject(), "Window", {{1, 0.5f}, {-30, 0}, {40, 110}},
                 SpriteKind::RoundedRectangle, Palette::Red);
  widgets.Sprite(picture, "Trigger", {Middle, {30, -5}, {60, 70}}, SpriteKind::RoundedRectangle,
                 Palette::Orange);
  return picture;
}

// A shopping cart: basket, handle and wheels.
GameObject& BuildCartPicture(ScreensWidgets& widgets, GameObject& reveal) {
  GameObject& picture = widgets.Node(reveal, "Cart Reward", {Middle, {0, 0}, {600, 600}});
  widgets.Sprite(picture, "Handle", {Middle, {-190, 110}, {40, 200}}, SpriteKind::RoundedRectangle,
                 Palette::Ink);
  auto& basket = widgets.Sprite(picture, "Basket", {Middle, {10, 40}, {380, 220}},
                                SpriteKind::RoundedRectangle, Palette::Blue);
  for (int bar = 0; bar < 3; ++bar)
    widgets.Sprite(basket.GetGameObject(), "Bar",
                   {Middle, {-110.0f + 110.0f * static_cast<float>(bar), 0}, {22, 180}},
                   SpriteKind::RoundedRectangle, Palette::BlueShadow);
  widgets.Sprite(picture, "Frame", {Middle, {10, -100}, {360, 30}}, SpriteKind::RoundedRectangle,
                 Palette::Ink);
  widgets.Sprite(picture, "Wheel Left", {Middle, {-120, -150}, {80, 80}}, SpriteKind::Circle, Palette::Ink);
  widgets.Sprite(picture, "Wheel Right", {Middle, {140, -150}, {80, 80}}, SpriteKind::Circle, Palette::Ink);
  return picture;
}

GameObject& BuildReveal(ScreensWidgets& widgets, GameObject& content, RewardView& view) {
  GameObject& reveal = widgets.Node(content, "After Open", {Middle, RevealPosition, {600, 600}});
  view.lightImage = &widgets.Sunburst(reveal, "Light", {Middle, {0, 0}, {560, 560}});
  GameObject& coins = widgets.Node(reveal, "Coin Reward", {Middle, {0, 0}, {600, 600}});
  widgets.Coin(coins, "Coin", {Middle, {0, 90}, {260, 260}});
  view.coinRewardAmountText = &widgets.Label(coins, "Coin Reward Amount", {Middle, {0, -150}, {600, 220}},
                                             "TIPS\n0", 88, Palette::Gold);
  view.coinRewardParent = &coins;
  view.scannerRewardParent = &BuildScannerPicture(widgets, reveal);
  view.cartRewardParent = &BuildCartPicture(widgets, reveal);
  return reveal;
}

}  // namespace

RewardView& ScreensRewardBuilder::Build(ScreensWidgets& widgets, const ScreenManagers& managers,
                                        Behaviours::SwitchScannerSkinBehaviour* rewardScannerSkin) {
  GameObject& screen = widgets.Screen("Reward View", SortOrder);
  auto& view = screen.AddComponent<RewardView>();
  view.dataContext = &managers.mainViewModel;
  view.audioManager = &managers.audio;
  GameObject& content = widgets.Group(screen, "Content");
  // Opaque enough to hide the result screen, which stays up underneath.
  widgets.Backdrop(content, {0.05f, 0.04f, 0.12f, 1});

  view.earningTypeText =
      &widgets.Label(content, "Earning Type", {Top, {0, -290}, {1040, 170}}, "", 100, Palette::Gold);
  view.scannerSkinRewardProgressionBoxGaugeSlider =
      &widgets.Gauge(content, "Progression Gauge", {Top, {0, -470}, {700, 66}});
  view.scannerSkinRewardProgressionText =
      &widgets.Label(content, "Progression Text", {Top, {0, -470}, {700, 66}}, "0%", 46);
  auto& achieved =
      widgets.Label(content, "Achieved", {Top, {0, -570}, {900, 80}}, "BOX COMPLETE!", 56, Palette::White);
  view.achievedObjects.emplace_back(&achieved.GetGameObject());
  auto& inProgress = widgets.Label(content, "In Progress", {Top, {0, -570}, {900, 80}},
                                   "KEEP SCANNING TO FILL THE BOX", 48, Palette::Faded);
  view.inProgressObjects.emplace_back(&inProgress.GetGameObject());

  view.afterOpenTransform = &BuildReveal(widgets, content, view);
  view.beforeOpenTransform = &BuildClosedBox(widgets, content);
  if (rewardScannerSkin) {
    if (engine::Transform* stand = rewardScannerSkin->GetTransform().GetParent()) {
      auto& spin = stand->GetGameObject().AddComponent<Behaviours::RotateBehaviour>();
      spin.speed = StandSpin;
      view.scannerRotateBehaviour = &spin;
    }
  }

  auto& getGlow = widgets.Sprite(content, "Get Glow", {Bottom, {0, 560}, {820, 300}}, SpriteKind::Circle,
                                 {1, 0.9f, 0.4f, 0.14f});
  view.backgroundGetButton = &getGlow.GetGameObject();
  auto& get = widgets.Button(content, "GetButton", {Bottom, {0, 560}, {640, 210}}, Palette::Green,
                             Palette::GreenShadow, "GET", 100);
  GameObject& face = *get.GetGameObject().FindChild("Face");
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
  auto& lose =
      widgets.TextButton(content, "RewardLoseButton", {Bottom, {0, 370}, {560, 100}}, "No, thanks", 56);
  view.loseButton = &lose.GetGameObject();
  Wire(lose, view, &RewardView::OnLoseButtonPushed);
  return view;
}

}  // namespace Brindle::Scene
