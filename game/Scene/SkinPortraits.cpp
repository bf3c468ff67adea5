/*
 * Draws a skin as a flat picture: a 600 by 600 node named after the skin, filled with coloured
 * sprites. The two public calls make the node and pass it, the skin's look and a fixed shift
 * through helpers that each add one group of parts. Extras are tested bit by bit, so a skin can
 * have several. No call gives a depth, so the order in which overlapping parts are made is all
 * that sets them apart; keep it when adding parts.
 */
#include "game/Scene/SkinPortraits.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::SpriteKind;
using enum SkinLooks::ScannerExtra;
using enum SkinLooks::CartExtra;

constexpr Vector2 Middle{0.5f, 0.5f};
constexpr Vector2 BottomEdge{0.5f, 0};
constexpr Vector2 PortraitSize{600, 600};
// Each drawing's own middle sits off the rectangle's, so the whole figure looks centred.
constexpr Vector2 ScannerShift{-40, 24};
// Unshifted, the handle's left edge is at -262 - 40 = -302 and the front plate's right edge at 258
// + 13 = 271; moved by 20 they sit at -282 and 291, inside the 300 on either side.
constexpr Vector2 CartShift{20, 0};
constexpr float GripTilt = -14;
constexpr float HandleLean = 28;
constexpr float BeamAlpha = 0.45f;
constexpr float BackFinShade = 0.75f;

// Multiplies channel by channel, so white leaves the other colour as it is.
Color Tint(const Color& color, const Color& by) {
  return {color.r * by.r, color.g * by.g, color.b * by.b, color.a * by.a};
}

Color Shade(const Color& color, float share) {
  return {color.r * share, color.g * share, color.b * share, color.a};
}

// Offsets count from the parent's middle. A negative angle lifts the left end of a part, as the
// fins show, and zero leaves the rotation untouched.
GameObject& Part(ScreensWidgets& widgets, GameObject& parent, const char* name, Vector2 at, Vector2 size,
                 SpriteKind kind, const Color& color, float degrees = 0) {
  GameObject& part = widgets.Sprite(parent, name, {Middle, at, size}, kind, color).GetGameObject();
  if (degrees != 0) part.GetTransform().SetLocalEulerAngles({0, 0, degrees});
  return part;
}

void ScannerBackParts(ScreensWidgets& widgets, GameObject& picture, const SkinLooks::Scanner& look,
                      Vector2 o) {
  if (look.extras & Fins) {
    // Swept back: each fin rises towards the scanner's rear.
    Part(widgets, picture, "Fin", o + Vector2{-20, 172}, {160, 40}, SpriteKind::RoundedRectangle,
         Shade(look.accent, BackFinShade), -20);
    Part(widgets, picture, "Fin", o + Vector2{-60, 180}, {170, 44}, SpriteKind::RoundedRectangle, look.accent,
         -14);
  }
  if (look.extras & Antenna) {
    Part(widgets, picture, "Antenna", o + Vector2{-100, 200}, {14, 100}, SpriteKind::None, look.grip);
    Part(widgets, picture, "Antenna Bead", o + Vector2{-100, 252}, {44, 44}, SpriteKind::Circle, look.accent);
  }
  if (look.extras & Knobs) {
    for (float x : {-70.0f, -10.0f})
      Part(widgets, picture, "Knob", o + Vector2{x, 165}, {44, 44}, SpriteKind::Circle, look.accent);
  }
}

void ScannerGrip(ScreensWidgets& widgets, GameObject& picture, const SkinLooks::Scanner& look, Vector2 o) {
  GameObject& grip = Part(widgets, picture, "Grip", o + Vector2{-50, -95}, {112, 300},
                          SpriteKind::RoundedRectangle, look.grip, GripTilt);
  if (look.extras & CoiledCable) {
    // Hung from the grip's bottom edge, so the coils follow its tilt without an angle of their
    // own. They sit at -22, -44 and -66; each is 32 high at a pitch of 22, so neighbours overlap
    // by 10.
    for (int turn = 0; turn < 3; ++turn)
      widgets.Sprite(grip, "Cable Coil",
                     {BottomEdge, {0, -22.0f - 22.0f * static_cast<float>(turn)}, {64, 32}}, SpriteKind::Ring,
                     look.grip);
  }
  widgets.Sprite(grip, "Grip Cap", {BottomEdge, {0, 8}, {128, 40}}, SpriteKind::RoundedRectangle,
                 look.accent);
  // A child of the picture rather than of the grip, so it needs both the shift and the tilt given
  // to it.
  Part(widgets, picture, "Trigger", o + Vector2{30, -20}, {44, 86}, SpriteKind::RoundedRectangle, look.accent,
       GripTilt);
}

void ScannerHead(ScreensWidgets& widgets, GameObject& picture, const SkinLooks::Scanner& look, Vector2 o) {
  Part(widgets, picture, "Head", o + Vector2{0, 90}, {320, 140}, SpriteKind::RoundedRectangle, look.body);
  Part(widgets, picture, "Top Stripe", o + Vector2{-20, 146}, {230, 16}, SpriteKind::None, look.accent);
  Part(widgets, picture, "Led", o + Vector2{-110, 118}, {24, 24}, SpriteKind::Circle, SkinLooks::ScannerLed);
  Part(widgets, picture, "Bezel", o + Vector2{160, 90}, {64, 176}, SpriteKind::RoundedRectangle, look.accent);
  if (look.extras & GlowRing)
    Part(widgets, picture, "Glow Ring", o + Vector2{186, 90}, {110, 220}, SpriteKind::Ring, look.accent);
  Part(widgets, picture, "Window", o + Vector2{186, 90}, {22, 136}, SpriteKind::RoundedRectangle,
       look.window);
  Color beam = look.window;
  beam.a = BeamAlpha;
  Part(widgets, picture, "Beam", o + Vector2{275, 90}, {150, 18}, SpriteKind::RoundedRectangle, beam);
}

void CartHandle(ScreensWidgets& widgets, GameObject& picture, const SkinLooks::Cart& look, Vector2 o) {
  if (look.extras & Spoiler) {
    Part(widgets, picture, "Spoiler Post", o + Vector2{-215, 185}, {16, 90}, SpriteKind::None, look.frame);
    Part(widgets, picture, "Spoiler", o + Vector2{-240, 228}, {190, 30}, SpriteKind::RoundedRectangle,
         look.accent, 8);
  }
  // Turned 28 degrees about its middle, the post has its top end near (-250, 174), close to the
  // handle's middle at (-262, 178).
  Part(widgets, picture, "Handle Post", o + Vector2{-205, 90}, {20, 190}, SpriteKind::None, look.frame,
       HandleLean);
  Part(widgets, picture, "Handle", o + Vector2{-262, 178}, {80, 46}, SpriteKind::RoundedRectangle,
       look.handle);
}

void CartChassis(ScreensWidgets& widgets, GameObject& picture, const SkinLooks::Cart& look, Vector2 o) {
  for (float x : {-140.0f, 160.0f})
    Part(widgets, picture, "Leg", o + Vector2{x, -110}, {18, 150}, SpriteKind::None, look.frame);
  Part(widgets, picture, "Rail", o + Vector2{10, -165}, {360, 18}, SpriteKind::None, look.frame);
  if (look.extras & Hovers) {
    Part(widgets, picture, "Hover Disc", o + Vector2{10, -200}, {460, 44}, SpriteKind::RoundedRectangle,
         look.frame);
    Part(widgets, picture, "Hover Glow", o + Vector2{10, -228}, {500, 20}, SpriteKind::RoundedRectangle,
         look.wheels);
    // Hovering carts stop here and get no wheels; their wheels colour has gone to the glow
    // instead.
    return;
  }
  for (float x : {-140.0f, 160.0f}) {
    Part(widgets, picture, "Wheel", o + Vector2{x, -205}, {96, 96}, SpriteKind::Circle, look.wheels);
    Part(widgets, picture, "Hub", o + Vector2{x, -205}, {38, 38}, SpriteKind::Circle, look.frame);
  }
}

// The basket's side wall with its planks or wires, as the model's wall texture draws them.
void CartSide(ScreensWidgets& widgets, GameObject& picture, const SkinLooks::Cart& look, Vector2 o) {
  constexpr Vector2 WallSize{440, 200};
  // The wood flag decides the wall colour here and is tested first below, so a skin with both wood
  // and wire flags gets planks only.
  const Color wall = (look.extras & WoodPanels) ? Tint(SkinLooks::WoodLight, look.basket) : look.basket;
  GameObject& side =
      Part(widgets, picture, "Left Side", o + Vector2{10, 20}, WallSize, SpriteKind::None, wall);
  if (look.extras & WoodPanels) {
    // Three seams split the 200 high wall into four planks of 50. They are children of the wall,
    // so the shift must not be added again.
    for (float y : {-50.0f, 0.0f, 50.0f})
      widgets.Sprite(side, "Plank Seam", {Middle, {0, y}, {WallSize.x, 8}}, SpriteKind::None,
                     Tint(SkinLooks::WoodDark, look.basket));
  } else if (look.extras & WirePanels) {
    // Nine wires, from -180 to 180 in steps of 45, leave 40 between the outer ones and the wall's
    // ends at -220 and 220.
    for (float x = -180; x <= 180; x += 45)
      widgets.Sprite(side, "Wire", {Middle, {x, 0}, {10, WallSize.y}}, SpriteKind::None,
                     Tint(SkinLooks::WireShade, look.basket));
  }
  if (look.extras & RacingStripe)
    widgets.Sprite(side, "Stripe", {Middle, {0, 0}, {WallSize.x, 34}}, SpriteKind::None, look.accent);
  Part(widgets, picture, "Side Rim", o + Vector2{10, 125}, {470, 30}, SpriteKind::RoundedRectangle,
       look.frame);
  // The wall runs from x -210 to 230, so these 28 wide rims cover both its ends: -234 to -206 and
  // 226 to 254.
  for (float x : {-220.0f, 240.0f})
    Part(widgets, picture, "End Rim", o + Vector2{x, 20}, {28, 226}, SpriteKind::RoundedRectangle,
         look.frame);
  Part(widgets, picture, "Front Plate", o + Vector2{258, 30}, {26, 90}, SpriteKind::RoundedRectangle,
       look.accent);
}

}  // namespace

GameObject& SkinPortraits::Scanner(ScreensWidgets& widgets, GameObject& parent,
                                   const SkinLooks::Scanner& look) {
  GameObject& picture = widgets.Node(parent, look.name, {Middle, {0, 0}, PortraitSize});
  ScannerBackParts(widgets, picture, look, ScannerShift);
  ScannerGrip(widgets, picture, look, ScannerShift);
  ScannerHead(widgets, picture, look, ScannerShift);
  return picture;
}

GameObject& SkinPortraits::Cart(ScreensWidgets& widgets, GameObject& parent, const SkinLooks::Cart& look) {
  GameObject& picture = widgets.Node(parent, look.name, {Middle, {0, 0}, PortraitSize});
  CartHandle(widgets, picture, look, CartShift);
  CartChassis(widgets, picture, look, CartShift);
  CartSide(widgets, picture, look, CartShift);
  return picture;
}

}  // namespace Brindle::Scene
