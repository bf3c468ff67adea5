/*
 * Builds the help button and the hidden tutorial panel with its animated clip: a carton on a belt,
 * a scan beam, a tick and a pointing hand. The clip is made of UI sprites; TutorialVideoPlayer
 * receives pointers to the moving parts and the positions they move between, so this code only
 * sets the stage. The two buttons call the view, which is given the panel and the player at the
 * end. Creation order matters, as later siblings are drawn over earlier ones.
 */
#include "game/Scene/TutorialClipBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/MiniGames/Scanning/TutorialVideoPlayer.h"
#include "game/Scene/ScreensPalette.h"
#include "game/Scene/ScreensWidgets.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using engine::ui::SpriteKind;
using MiniGames::Scanning::TutorialVideoPlayer;
using Palette = ScreensPalette;

constexpr Vector2 Middle{0.5f, 0.5f};
constexpr Color Dim{0, 0, 0, 0.6f};
constexpr Color CardFace{0.97f, 0.96f, 0.92f, 1};
constexpr Color StageBlue{0.82f, 0.88f, 0.96f, 1};
constexpr Color Belt{0.30f, 0.32f, 0.37f, 1};
constexpr Color BeltLine{0.42f, 0.44f, 0.50f, 1};
constexpr Color CartonFront{0.22f, 0.48f, 0.90f, 1};
constexpr Color CartonSide{0.42f, 0.66f, 1.0f, 1};
constexpr Color CartonBand{1.0f, 0.80f, 0.20f, 1};
constexpr Color Skin{0.98f, 0.80f, 0.64f, 1};
constexpr Color SkinEdge{0.66f, 0.42f, 0.30f, 1};
constexpr Color Sleeve{0.20f, 0.55f, 0.95f, 1};
constexpr Color Beam{1.0f, 0.12f, 0.12f, 0.9f};
constexpr Color HelpBlue{0.2f, 0.55f, 0.95f, 1};
constexpr Color HelpBlueShadow{0.12f, 0.36f, 0.72f, 1};

constexpr Vector2 HelpButtonPosition{-100, -330};
constexpr Vector2 HelpButtonSize{120, 120};
constexpr Vector2 CardPosition{0, 80};
// Tall enough to cover the tutorial message above it.
constexpr Vector2 CardSize{820, 1100};
// On the 1100-high card, measured from its middle, the caption covers y 320 to 520, the stage -250
// to 310 and the close button -490 to -370, so the three do not overlap. Moving one means checking
// the others.
constexpr Vector2 CaptionPosition{0, 420};
constexpr Vector2 CaptionSize{740, 200};
constexpr float CaptionFontSize = 54;
constexpr Vector2 StagePosition{0, 30};
constexpr Vector2 StageSize{740, 560};
constexpr Vector2 ItemPosition{0, -10};
constexpr float FaceWidth = 240;
constexpr float FaceHeight = 300;
constexpr Vector2 CloseButtonPosition{0, -430};
constexpr Vector2 CloseButtonSize{360, 120};

// The hand's fingertip, where it touches the item, sits this far from the hand's middle.
constexpr Vector2 Fingertip{-18, 127};
// Where the fingertip, not the hand's middle, starts and ends the swipe, in the stage's
// coordinates. It runs 230 to the right and ends 30 beyond the carton's right edge at 120.
constexpr Vector2 SwipeFrom{-80, -30};
constexpr Vector2 SwipeTo{150, -30};
// Already a position of the hand's middle: it goes to the player without HandAt.
constexpr Vector3 HandAway{250, -150, 0};
// Relative to the item. The sticker takes 0.2 to 0.64 of the 300-high side face, which is y -90 to
// 42, so the beam's path covers nearly its full height.
constexpr float BeamTop = 40;
constexpr float BeamBottom = -90;

// Turns a wanted fingertip point into the position for the hand's middle: (-80, -30) gives (-62,
// -157). Fingertip fits the Finger part, whose top is at 62 + 67 = 129, so resizing that part
// means changing it too.
Vector3 HandAt(Vector2 fingertip) {
  return {fingertip.x - Fingertip.x, fingertip.y - Fingertip.y, 0};
}

// A part stretched between fractions of its parent, so it narrows with it as the item turns.
void Inset(ScreensWidgets& widgets, GameObject& face, const char* name, Vector2 from, Vector2 to,
           SpriteKind kind, Color color) {
  // The empty placement is only a start; the anchors and zero offsets set below define the whole
  // rectangle. On the full face the Band, 0.26 to 0.40, runs from 78 to 120 above the bottom edge.
  auto& rect = *widgets.Sprite(face, name, {}, kind, color).GetGameObject().GetComponent<RectTransform>();
  rect.SetAnchors(from, to);
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

RectTransform& Face(ScreensWidgets& widgets, GameObject& item, const char* name, Color color) {
  return *widgets.Sprite(item, name, {Middle, {0, 0}, {FaceWidth, FaceHeight}}, SpriteKind::None, color)
              .GetGameObject()
              .GetComponent<RectTransform>();
}

// A carton: a front with a label and, on its side, a white sticker with a barcode.
GameObject& BuildItem(ScreensWidgets& widgets, GameObject& stage, TutorialVideoPlayer& player) {
  GameObject& item = widgets.Node(stage, "ClipItem", {Middle, ItemPosition, {FaceWidth, FaceHeight}});
  RectTransform& front = Face(widgets, item, "ClipFront", CartonFront);
  Inset(widgets, front.GetGameObject(), "Band", {0, 0.26f}, {1, 0.40f}, SpriteKind::None, CartonBand);
  Inset(widgets, front.GetGameObject(), "Logo", {0.22f, 0.52f}, {0.78f, 0.88f}, SpriteKind::Star,
        Palette::White);
  RectTransform& side = Face(widgets, item, "ClipBarcode", CartonSide);
  Inset(widgets, side.GetGameObject(), "Sticker", {0.1f, 0.2f}, {0.9f, 0.64f}, SpriteKind::None,
        Palette::White);
  // Bars of uneven widths, as a real barcode has.
  constexpr float Bars[][2] = {{0.16f, 0.21f}, {0.24f, 0.26f}, {0.30f, 0.37f}, {0.40f, 0.42f},
                               {0.46f, 0.49f}, {0.53f, 0.60f}, {0.63f, 0.65f}, {0.69f, 0.74f},
                               {0.77f, 0.79f}, {0.81f, 0.84f}};
  // Bar fractions refer to the side face, not the sticker: 0.16 to 0.84 across and 0.27 to 0.58 up
  // stay inside the sticker's 0.1 to 0.9 and 0.2 to 0.64.
  for (const auto& bar : Bars)
    Inset(widgets, side.GetGameObject(), "Bar", {bar[0], 0.27f}, {bar[1], 0.58f}, SpriteKind::None,
          Palette::Ink);
  player.frontFace = &front;
  player.barcodeFace = &side;
  player.faceWidth = FaceWidth;
  return item;
}

struct HandPart {
  const char* name;
  Vector2 position;
  Vector2 size;
  float degrees;
};

// A pointing hand: the index finger up, the other fingers curled, the thumb out, a sleeve below.
GameObject& BuildHand(ScreensWidgets& widgets, GameObject& stage) {
  constexpr HandPart Parts[] = {
      {"Thumb", {-70, -12}, {46, 104}, 35}, {"Palm", {10, -30}, {150, 140}, 0},
      {"Finger", {-18, 62}, {48, 134}, 0},  {"Knuckle", {28, 40}, {46, 58}, 0},
      {"Knuckle", {64, 34}, {44, 54}, 0},   {"Knuckle", {96, 20}, {38, 48}, 0},
  };
  constexpr float Edge = 10;
  GameObject& hand = widgets.Node(stage, "ClipHand", {Middle, {0, 0}, {200, 260}});
  // Every part's darker edge first, so the fill hides where the parts overlap.
  for (bool fill : {false, true}) {
    for (const HandPart& part : Parts) {
      // The edge adds 10 to each dimension, so 5 shows on either side of the fill.
      const Vector2 size = fill ? part.size : part.size + Vector2{Edge, Edge};
      auto& image = widgets.Sprite(hand, part.name, {Middle, part.position, size},
                                   SpriteKind::RoundedRectangle, fill ? Skin : SkinEdge);
      image.GetTransform().SetLocalEulerAngles({0, 0, part.degrees});
    }
  }
  // Drawn last, over the lower end of the palm: the sleeve's top is at -91 and the palm's bottom
  // at -100.
  widgets.Sprite(hand, "Sleeve", {Middle, {12, -118}, {140, 54}}, SpriteKind::RoundedRectangle, Sleeve);
  return hand;
}

void BuildStage(ScreensWidgets& widgets, GameObject& card, TutorialVideoPlayer& player) {
  GameObject& stage = widgets
                          .Sprite(card, "ClipStage", {Middle, StagePosition, StageSize},
                                  SpriteKind::RoundedRectangle, StageBlue)
                          .GetGameObject();
  // The belt's top is at -200 + 40 = -160, exactly where the carton's bottom lies: -10 - 150.
  // Change ItemPosition or FaceHeight alone and the carton floats or sinks.
  widgets.Sprite(stage, "ClipBelt", {Middle, {0, -200}, {StageSize.x - 40, 80}}, SpriteKind::None, Belt);
  for (float x = -300; x <= 300; x += 100)
    widgets.Sprite(stage, "ClipBeltLine", {Middle, {x, -200}, {8, 80}}, SpriteKind::None, BeltLine);
  GameObject& item = BuildItem(widgets, stage, player);
  // A child of the item, so the beam's path is given in the item's coordinates. It is 330 wide and
  // sticks out 45 beyond the carton on each side.
  GameObject& beam = widgets
                         .Sprite(item, "ClipScanBeam", {Middle, {0, BeamTop}, {FaceWidth + 90, 14}},
                                 SpriteKind::RoundedRectangle, Beam)
                         .GetGameObject();
  player.scanBeam = &beam;
  player.beamFrom = {0, BeamTop, 0};
  player.beamTo = {0, BeamBottom, 0};
  player.scanFlash =
      &widgets
           .Sprite(item, "ClipScanFlash", {Middle, {150, 150}, {170, 170}}, SpriteKind::Check, Palette::Green)
           .GetGameObject();
  player.hand = &BuildHand(widgets, stage);
  player.handFrom = HandAt(SwipeFrom);
  player.handTo = HandAt(SwipeTo);
  player.handAway = HandAway;
}

}  // namespace

void TutorialClipBuilder::Build(engine::Scene& scene, GameObject& screen, Views::InGameView& view,
                                const Captions& captions) {
  ScreensWidgets widgets(scene);
  auto& help = widgets.Button(screen, "TutorialVideoButton", {{1, 1}, HelpButtonPosition, HelpButtonSize},
                              HelpBlue, HelpBlueShadow, "?", 72);
  // The handler outlives this call, so it keeps an engine::Ref to the view and tests it at each
  // press instead of holding the bare reference.
  help.OnClick().AddListener([ref = engine::Ref(&view)] {
    if (ref) ref->OnPlayTutorialVideoButtonPushed();
  });

  // Edge to edge, so the dim covers the whole screen and takes every press.
  GameObject& panel = widgets.Group(screen, "TutorialVideoView");
  widgets.Backdrop(panel, Dim);
  GameObject& card = widgets
                         .Sprite(panel, "TutorialVideoCard", {Middle, CardPosition, CardSize},
                                 SpriteKind::RoundedRectangle, CardFace)
                         .GetGameObject();
  auto& player = card.AddComponent<TutorialVideoPlayer>();
  auto& caption = widgets.Label(card, "ClipCaption", {Middle, CaptionPosition, CaptionSize}, captions.turn,
                                CaptionFontSize, Palette::Ink);
  caption.SetOutlineWidth(0);
  caption.SetWrapping(true);
  player.caption = &caption;
  player.turnCaption = captions.turn;
  player.holdCaption = captions.hold;
  player.scannedCaption = captions.scanned;
  BuildStage(widgets, card, player);
  auto& close =
      widgets.Button(card, "TutorialVideoCloseButton", {Middle, CloseButtonPosition, CloseButtonSize},
                     Palette::Green, Palette::GreenShadow, "OK", 60);
  close.OnClick().AddListener([ref = engine::Ref(&view)] {
    if (ref) ref->OnStopTutorialVideoButtonPushed();
  });
  // The panel starts hidden, and its card and clip with it, until something activates it.
  panel.SetActive(false);
  view.tutorialVideoView = &panel;
  view.videoPlayer = &player;
}

}  // namespace Brindle::Scene
