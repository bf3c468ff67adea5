/*
 * Holds the colours and extras of the scanner and cart skins as two constant tables and hands them
 * out as read-only spans. Extras are bit flags, and a scanner flag and a cart flag can share a
 * bit, so a value means something only for its own kind of skin. The first row of each table is
 * the default, so new skins go after it.
 */
#include "game/Scene/SkinLooks.h"

namespace Brindle::Scene {

namespace {

using Scanner = SkinLooks::Scanner;
using Cart = SkinLooks::Cart;
using enum SkinLooks::ScannerExtra;
using enum SkinLooks::CartExtra;

constexpr engine::Color LaserRed{0.95f, 0.10f, 0.12f, 1};

// Values fill Scanner in order: name, body, grip, accent, window, extras. Flags join with |, so
// GlowRing | Antenna is 2 | 4 = 6, and Plain is no flag at all.
constexpr Scanner ScannerSkins[] = {
    {"ScannerNormal",
     {0.24f, 0.26f, 0.30f, 1},
     {0.12f, 0.12f, 0.14f, 1},
     {1.0f, 0.78f, 0.12f, 1},
     LaserRed,
     Plain},
    {"ScannerBlue",
     {0.18f, 0.46f, 0.94f, 1},
     {0.08f, 0.18f, 0.42f, 1},
     {0.95f, 0.97f, 1.0f, 1},
     LaserRed,
     Knobs},
    {"ScannerNeon",
     {0.10f, 0.10f, 0.14f, 1},
     {0.16f, 0.16f, 0.22f, 1},
     {0.25f, 1.0f, 0.45f, 1},
     {1.0f, 0.15f, 0.35f, 1},
     GlowRing | Antenna},
    {"ScannerGold",
     {0.98f, 0.76f, 0.20f, 1},
     {0.45f, 0.28f, 0.10f, 1},
     {1.0f, 0.95f, 0.70f, 1},
     LaserRed,
     Fins},
    {"ScannerRetro",
     {0.93f, 0.86f, 0.70f, 1},
     {0.50f, 0.32f, 0.18f, 1},
     {0.92f, 0.45f, 0.15f, 1},
     {0.85f, 0.20f, 0.10f, 1},
     CoiledCable},
    {"ScannerLaser",
     {0.55f, 0.14f, 0.88f, 1},
     {0.22f, 0.06f, 0.34f, 1},
     {1.0f, 0.30f, 0.75f, 1},
     {1.0f, 0.05f, 0.20f, 1},
     Fins | GlowRing},
    {"ScannerCandy",
     {1.0f, 0.62f, 0.80f, 1},
     {0.55f, 0.92f, 0.84f, 1},
     {1.0f, 0.95f, 0.45f, 1},
     {1.0f, 0.25f, 0.35f, 1},
     Knobs | Antenna},
    {"ScannerChrome",
     {0.84f, 0.86f, 0.90f, 1},
     {0.28f, 0.30f, 0.34f, 1},
     {0.30f, 0.62f, 1.0f, 1},
     LaserRed,
     Fins | CoiledCable},
};

// Values fill Cart in order: name, frame, basket, wheels, handle, accent, extras. The five colours
// share a type, so two swapped ones still compile. CartWooden's basket is white because it
// multiplies the plank colours, and white leaves them as they are.
constexpr Cart CartSkins[] = {
    {"Cart0",
     {0.72f, 0.75f, 0.80f, 1},
     {0.58f, 0.62f, 0.68f, 1},
     {0.12f, 0.12f, 0.14f, 1},
     {0.90f, 0.20f, 0.20f, 1},
     {0.90f, 0.20f, 0.20f, 1},
     WirePanels},
    {"CartRed",
     {0.85f, 0.14f, 0.16f, 1},
     {0.96f, 0.40f, 0.40f, 1},
     {0.12f, 0.12f, 0.14f, 1},
     {0.98f, 0.96f, 0.92f, 1},
     {0.98f, 0.96f, 0.92f, 1},
     WirePanels},
    {"CartMint",
     {0.30f, 0.78f, 0.64f, 1},
     {0.72f, 0.96f, 0.86f, 1},
     {0.20f, 0.32f, 0.30f, 1},
     {1.0f, 0.62f, 0.70f, 1},
     {1.0f, 0.62f, 0.70f, 1},
     Basic},
    {"CartWooden",
     {0.42f, 0.26f, 0.13f, 1},
     {1, 1, 1, 1},
     {0.22f, 0.14f, 0.08f, 1},
     {0.85f, 0.65f, 0.30f, 1},
     {0.85f, 0.65f, 0.30f, 1},
     WoodPanels},
    {"CartRacing",
     {0.10f, 0.10f, 0.12f, 1},
     {1.0f, 0.80f, 0.10f, 1},
     {0.90f, 0.12f, 0.12f, 1},
     {0.90f, 0.12f, 0.12f, 1},
     {0.10f, 0.10f, 0.12f, 1},
     Spoiler | RacingStripe},
    {"CartGolden",
     {0.95f, 0.72f, 0.18f, 1},
     {1.0f, 0.88f, 0.45f, 1},
     {0.40f, 0.28f, 0.08f, 1},
     {0.55f, 0.10f, 0.65f, 1},
     {1.0f, 0.98f, 0.80f, 1},
     WirePanels | RacingStripe},
    {"CartSky",
     {0.40f, 0.66f, 1.0f, 1},
     {0.84f, 0.93f, 1.0f, 1},
     {0.96f, 0.96f, 1.0f, 1},
     {1.0f, 0.90f, 0.35f, 1},
     {1.0f, 1.0f, 1.0f, 1},
     Basic},
    {"CartHover",
     {0.28f, 0.28f, 0.38f, 1},
     {0.60f, 0.48f, 0.96f, 1},
     {0.30f, 1.0f, 1.0f, 1},
     {0.30f, 1.0f, 1.0f, 1},
     {0.30f, 1.0f, 1.0f, 1},
     Hovers | Spoiler},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const SkinLooks::Scanner> SkinLooks::Scanners() {
  return ScannerSkins;
}

std::span<const SkinLooks::Cart> SkinLooks::Carts() {
  return CartSkins;
}

}  // namespace Brindle::Scene
