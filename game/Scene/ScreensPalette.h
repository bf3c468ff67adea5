/*
 * Holds the colours the screen builders share, as compile-time constants, so changing one value
 * recolours each widget that uses it. Components are red, green, blue and opacity, each from 0 to
 * 1.
 */
#pragma once

#include "engine/core/Math.h"

namespace Brindle::Scene {

// The colours of the screens: bright faces on dark, translucent backdrops.
struct ScreensPalette {
  static constexpr engine::Color White{1, 1, 1, 1};
  static constexpr engine::Color Ink{0.13f, 0.12f, 0.20f, 1};
  static constexpr engine::Color Outline{0.10f, 0.08f, 0.18f, 1};
  // At an opacity of 0.72, 28 percent of what lies behind a backdrop still shows through.
  static constexpr engine::Color Dim{0.05f, 0.04f, 0.12f, 0.72f};
  static constexpr engine::Color Card{0.16f, 0.15f, 0.30f, 0.92f};
  static constexpr engine::Color CardLight{0.25f, 0.24f, 0.44f, 1};
  static constexpr engine::Color Pill{0.08f, 0.07f, 0.16f, 0.62f};
  // Button colours come in pairs, a bright face and a darker shadow of the same hue (here green
  // falls from 0.80 to 0.52). Change both together, or the button loses its raised look.
  static constexpr engine::Color Green{0.33f, 0.80f, 0.32f, 1};
  static constexpr engine::Color GreenShadow{0.18f, 0.52f, 0.20f, 1};
  static constexpr engine::Color Orange{1.00f, 0.62f, 0.10f, 1};
  static constexpr engine::Color OrangeShadow{0.74f, 0.38f, 0.04f, 1};
  static constexpr engine::Color Blue{0.22f, 0.56f, 0.98f, 1};
  static constexpr engine::Color BlueShadow{0.12f, 0.33f, 0.70f, 1};
  static constexpr engine::Color Purple{0.62f, 0.34f, 0.95f, 1};
  static constexpr engine::Color PurpleShadow{0.40f, 0.18f, 0.68f, 1};
  static constexpr engine::Color Gold{1.00f, 0.84f, 0.18f, 1};
  static constexpr engine::Color GoldDeep{0.95f, 0.62f, 0.08f, 1};
  static constexpr engine::Color Red{0.93f, 0.24f, 0.26f, 1};
  static constexpr engine::Color SlotGrey{0.32f, 0.31f, 0.42f, 1};
  // White at 65 percent, so captions take on some of the colour of the card beneath them.
  static constexpr engine::Color Faded{1, 1, 1, 0.65f};
  static constexpr engine::Color BoxBrown{0.78f, 0.52f, 0.28f, 1};
  static constexpr engine::Color BoxRibbon{0.93f, 0.25f, 0.36f, 1};
  // Kept very faint because rays lie behind other widgets.
  static constexpr engine::Color Rays{1.00f, 0.93f, 0.55f, 0.16f};
};

}  // namespace Brindle::Scene
