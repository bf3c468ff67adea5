#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace Brindle::Scene {

// How each scanner and cart skin looks: its colours and the extras that tell it apart. The 3D
// models and the reward box's pictures are both drawn from these, so a skin looks the same in both.
class SkinLooks {
 public:
  enum ScannerExtra : unsigned {
    Plain = 0,
    Fins = 1 << 0,        // two swept fins along the head
    GlowRing = 1 << 1,    // a ring round the window
    Antenna = 1 << 2,     // a whip with a bead on top
    Knobs = 1 << 3,       // two round buttons on top
    CoiledCable = 1 << 4  // a curly cord from the grip
  };

  struct Scanner {
    const char* name;
    engine::Color body;
    engine::Color grip;
    engine::Color accent;
    engine::Color window;  // always a shade of red: the scanner's laser window
    unsigned extras;
  };

  enum CartExtra : unsigned {
    Basic = 0,
    Hovers = 1 << 0,       // a glowing disc instead of wheels
    Spoiler = 1 << 1,      // a racing wing over the handle
    WoodPanels = 1 << 2,   // planked walls
    WirePanels = 1 << 3,   // striped walls that read as wire mesh
    RacingStripe = 1 << 4  // a stripe along each side
  };

  struct Cart {
    const char* name;
    engine::Color frame;
    engine::Color basket;
    engine::Color wheels;
    engine::Color handle;
    engine::Color accent;
    unsigned extras;
  };

  // The planks of wooden walls, light and dark; the basket colour tints them.
  static constexpr engine::Color WoodLight{0.82f, 0.60f, 0.36f, 1};
  static constexpr engine::Color WoodDark{0.60f, 0.40f, 0.22f, 1};
  // The "wires" of wire walls, as a share of the basket colour.
  static constexpr engine::Color WireShade{0.78f, 0.80f, 0.84f, 1};
  // The green light on every scanner.
  static constexpr engine::Color ScannerLed{0.3f, 1.0f, 0.4f, 1};

  // Every scanner skin, the default first.
  static std::span<const Scanner> Scanners();
  // Every cart skin, the default first.
  static std::span<const Cart> Carts();
};

}  // namespace Brindle::Scene
