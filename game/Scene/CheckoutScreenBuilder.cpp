/*
 * Puts together the checkout's screen and hands its parts to InGameView through the view's fields.
 * Build makes the view model and points it at the managers, then creates the canvas with the view
 * and passes that view to the helpers, which fill in the bar, stars, texts and guide as they
 * create them. The helpers share one pattern: Place or Stretch makes a rectangle, then Paint or
 * Write adds an image or a text to it. The view therefore has to exist before any helper runs.
 */
#include "game/Scene/CheckoutScreenBuilder.h"
#include "game/Scene/ScreenWiring.h"
#include "game/Scene/TutorialClipBuilder.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/Behaviours/Ambient/GuideAnimationBehaviour.h"
#include "game/UI/GameSprites.h"
#include "game/ViewModels/ScanningMiniGameViewModel.h"
#include "game/Views/InGameView.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

constexpr Color White{1, 1, 1, 1};
constexpr Color Ink{0.12f, 0.13f, 0.18f, 1};
constexpr Color BarBack{0.1f, 0.12f, 0.18f, 0.75f};
constexpr Color BarFill{0.3f, 0.85f, 0.4f, 1};
constexpr Color StarGold{1.0f, 0.82f, 0.15f, 1};
constexpr Color StarSlot{0.35f, 0.37f, 0.42f, 0.9f};
constexpr Color EarningYellow{1.0f, 0.9f, 0.25f, 1};
constexpr Color Skin{0.96f, 0.8f, 0.66f, 1};

using ScreenAnchors::Middle;
using ScreenAnchors::Top;
// Offsets from Top are negative because y grows upwards.
constexpr Vector2 BarOffset{0, -170};
constexpr Vector2 BarSize{820, 56};
constexpr Vector2 StarSize{96, 96};
// The stars sit where one, two and three stars are reached: 100, 150 and 200 of 200 points per item.
constexpr float StarPlaces[] = {0.5f, 0.75f, 1.0f};
constexpr Vector2 ScoreOffset{0, -270};
constexpr float ScoreFontSize = 72;
constexpr Vector2 EarningOffset{0, 330};
constexpr float EarningFontSize = 88;
constexpr Vector2 MessageOffset{0, -420};
constexpr Vector2 MessageSize{840, 220};
constexpr float MessageFontSize = 54;
constexpr Vector2 GuideOffset{0, -420};
// The eight is twice as wide as high: 2 x 85 either side, once round in two seconds.
constexpr float GuideAmplitude = 85;
constexpr float GuideFrequency = 0.5f;
constexpr Vector2 GuideFingerSize{110, 110};

// The order matters: entry i goes to the view's tutorial message i + 1, and the first three also
// caption the tutorial clip.
const char* const TutorialTexts[] = {
    "Swipe to turn the item until you see its barcode",
    "Hold it still to scan!",
    "Beep! Scanned!",
    "The faster you scan, the more you earn!",
};

// Both anchors are the same point, so size is the rectangle's real size whatever the parent's, and
// offset is measured from that point.
RectTransform& Place(engine::Scene& scene, const std::string& name, GameObject& parent, Vector2 anchor,
                     Vector2 offset, Vector2 size) {
  auto& rect = *engine::ui::CreateUiObject(scene, name, &parent.GetTransform()).GetComponent<RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

// With the anchors in opposite corners and no offsets, the rectangle covers its parent and follows
// it when it is resized.
RectTransform& Stretch(engine::Scene& scene, const std::string& name, GameObject& parent) {
  auto& rect = *engine::ui::CreateUiObject(scene, name, &parent.GetTransform()).GetComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  return rect;
}

// Raycasts are turned off here and in Write, so that these graphics don't catch the swipes meant
// for the item behind them.
Image& Paint(RectTransform& rect, SpriteKind sprite, Color color) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  UI::GameSprites::Show(image, sprite);
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

// The dark outline keeps the light lettering readable over whatever the scene shows behind it.
Text& Write(RectTransform& rect, std::string text, float size, Color color) {
  auto& label = rect.GetGameObject().AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetFontStyle(engine::ui::FontStyle::Bold);
  label.SetAlignment(engine::ui::Alignment::MiddleCenter);
  label.SetOutlineColor(Ink);
  label.SetOutlineWidth(4);
  label.SetRaycastTarget(false);
  return label;
}

void BuildScoreBar(engine::Scene& scene, GameObject& screen, Views::InGameView& view) {
  RectTransform& bar = Place(scene, "ScoreBar", screen, Top, BarOffset, BarSize);
  Paint(bar, SpriteKind::RoundedRectangle, BarBack);
  RectTransform& fill = Stretch(scene, "ScoreBarFill", bar.GetGameObject());
  Paint(fill, SpriteKind::RoundedRectangle, BarFill);
  auto& slider = bar.GetGameObject().AddComponent<engine::ui::Slider>();
  slider.SetFillRect(&fill);
  // The slider only displays progress; the player can't drag it.
  slider.SetInteractable(false);
  // Despite its name, hpSlider holds the score bar.
  view.hpSlider = &slider;
  for (std::size_t i = 0; i < std::size(StarPlaces); ++i) {
    // Turns a share of the bar into an offset from its middle: 0.5 gives 0, 0.75 gives 0.25 x 820
    // = 205, and 1.0 gives 410, the right end, where half of the star hangs over the edge.
    const Vector2 at{(StarPlaces[i] - 0.5f) * BarSize.x, 0};
    const std::string number = std::to_string(i + 1);
    Paint(Place(scene, "StarSlot" + number, bar.GetGameObject(), Middle, at, StarSize), SpriteKind::Star,
          StarSlot);
    // Only the gold stars go into the list, lowest threshold first. The grey slot at the same
    // place isn't handed to the view, so it stays when the gold one is hidden.
    view.starImageList.emplace_back(
        &Paint(Place(scene, "Star" + number, bar.GetGameObject(), Middle, at, StarSize), SpriteKind::Star,
               StarGold));
  }
  view.scoreText =
      &Write(Place(scene, "ScoreText", screen, Top, ScoreOffset, {600, 100}), "0", ScoreFontSize, White);
  view.earningScoreText = &Write(Place(scene, "EarningScoreText", screen, Middle, EarningOffset, {600, 120}),
                                 "", EarningFontSize, EarningYellow);
}

void BuildTutorialMessages(engine::Scene& scene, GameObject& screen, Views::InGameView& view) {
  // Pointers to the view's fields let the loop below fill all four. A fifth message needs an entry
  // here and one in TutorialTexts, as the same index reads both.
  engine::Ref<engine::ui::Graphic>* messages[] = {&view.tutorialMessage1, &view.tutorialMessage2,
                                                  &view.tutorialMessage3, &view.tutorialMessage4};
  for (std::size_t i = 0; i < std::size(messages); ++i) {
    Text& text = Write(
        Place(scene, "TutorialMessage" + std::to_string(i + 1), screen, Top, MessageOffset, MessageSize),
        TutorialTexts[i], MessageFontSize, White);
    text.SetWrapping(true);
    // The messages all occupy one place and would cover each other, so each starts disabled. Only
    // the text component is switched off; its object stays active.
    text.SetEnabled(false);
    *messages[i] = &text;
  }
  // A fingertip tracing a figure-eight over the item, until the player first touches it: drag any way.
  RectTransform& guide = Place(scene, "GuideAnimations", screen, {0.5f, 0}, {0, 0}, {0, 0});
  // The parent has no size and sits at the bottom centre of the screen, so the finger rests 600
  // units above the lower edge on any screen height.
  RectTransform& finger =
      Place(scene, "GuideFinger", guide.GetGameObject(), Middle, {0, 600}, GuideFingerSize);
  Paint(finger, SpriteKind::Circle, Skin);
  auto& eight = finger.GetGameObject().AddComponent<Behaviours::GuideAnimationBehaviour>();
  eight.amplitude = GuideAmplitude;
  eight.frequency = GuideFrequency;
  // The view gets the parent rather than the finger, so hiding this one object hides the whole
  // guide.
  view.guideAnimations = &guide.GetGameObject();
}

}  // namespace

void CheckoutScreenBuilder::Build(engine::Scene& scene, GameObject& checkout,
                                  Managers::ApplicationManager& application, Managers::AudioManager& audio,
                                  MiniGames::Scanning::ScanningMiniGameManager& manager,
                                  MiniGames::Scanning::RotationManager& rotation) {
  // The view model is a sibling of the screen, not its child, so switching the screen off leaves
  // it active.
  auto& viewModel = scene.CreateGameObject("ScanningMiniGameViewModel", &checkout.GetTransform())
                        .AddComponent<ViewModels::ScanningMiniGameViewModel>();
  viewModel.applicationManager = &application;
  viewModel.scanningMiniGameManager = &manager;
  viewModel.rotationManager = &rotation;

  GameObject& screen = engine::ui::CreateUiObject(scene, "InGameView", &checkout.GetTransform());
  screen.AddComponent<engine::ui::Canvas>();
  auto& view = screen.AddComponent<Views::InGameView>();
  view.dataContext = &viewModel;
  // Audio goes straight to the view; the other managers are wired to the view model.
  view.audioManager = &audio;
  BuildScoreBar(scene, screen, view);
  BuildTutorialMessages(scene, screen, view);
  // The clip takes just the first three texts; the fourth, about earning more, appears only as a
  // tutorial message.
  TutorialClipBuilder::Build(scene, screen, view, {TutorialTexts[0], TutorialTexts[1], TutorialTexts[2]});
}

}  // namespace Brindle::Scene
