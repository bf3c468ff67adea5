#pragma once

#include "engine/core/Math.h"
#include "game/Constants/Values.h"

namespace Brindle::Scene {

// Where things stand in the supermarket, in world units. The store runs from the entrance (+z) into
// the depth (-z); the near end wall "Wall2" closes off the front hall, and the far end wall "Wall1",
// one wall-to-wall distance further back, opens the back hall when the goods level puts it up.
struct StoreLayout {
  static constexpr float InnerWidth = 18;
  static constexpr float CeilingHeight = 7;
  static constexpr float EntranceZ = 18;
  static constexpr float Wall2Z = -10;
  static constexpr float Wall1Z = Wall2Z - Constants::Values::InteriorWall1Wall2Distance;
  // The floor reaches a little beyond the far wall.
  static constexpr float BackZ = Wall1Z - 0.5f;
  static constexpr float Depth = EntranceZ - BackZ;
  static constexpr float CentreZ = (EntranceZ + BackZ) / 2;

  static constexpr engine::Vector3 GondolaSize{3.6f, 1.6f, 1.1f};
  // Gondola rows (S1x nearest the entrance) and columns (Sx1 on the left).
  static constexpr float GondolaRowZ[] = {8.5f, 5.0f, 1.5f, -2.0f, -5.5f};
  static constexpr float GondolaColumnX[] = {-4.6f, 0.0f, 4.6f};

  // The free space at the front centre where the checkout belongs, facing into the store.
  static constexpr engine::Vector3 CheckoutPlace{0, 0, 12.5f};

  // The interior camera: high in the entrance, looking down over the gondola rows, so the upgrade
  // panel over the lower screen hides only the floor by the till and little ceiling shows.
  static constexpr engine::Vector3 CameraPosition{0, 6.5f, 17.4f};
  static constexpr engine::Vector3 CameraTarget{0, 0.8f, 8};
  static constexpr float CameraFieldOfView = 80;
};

}  // namespace Brindle::Scene
