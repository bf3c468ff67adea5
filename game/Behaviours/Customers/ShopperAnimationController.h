#pragma once

namespace Brindle::Behaviours {

// How a walking shopper moves: its pace and the bob and sway of its steps. Shared between the
// shoppers that walk alike.
struct ShopperAnimationController {
  // Metres per second along the shopper's forward axis.
  float walkSpeed = 1;
  // Steps per second, and how high and how far sideways (degrees) each step lifts and leans it.
  float stepFrequency = 2;
  float bobHeight = 0.04f;
  float swayDegrees = 4;
};

}  // namespace Brindle::Behaviours
