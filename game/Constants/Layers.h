#pragma once

#include <string_view>

namespace Brindle::Constants {

// The index of each scene layer by its name, asked of the engine once per name and cached.
// Whatever the engine answers is cached, -1 for an unknown name included, so the custom layers
// must be registered (CustomLayers::Register) before the first read.
class Layers {
 public:
  // "Default".
  static int Default();
  // "TransparentFX".
  static int TransparentFX();
  // "Ignore Raycast".
  static int IgnoreRaycast();
  // "Water".
  static int Water();
  // "UI".
  static int UI();
  // "Item": goods on the conveyor and in the mini-games.
  static int Item();
  // "ConveyorBelt".
  static int ConveyorBelt();
  // "ConveyorWall".
  static int ConveyorWall();
  // "ConveyorSensor".
  static int ConveyorSensor();
  // "DespawnArea".
  static int DespawnArea();
  // "Human".
  static int Human();
  // "CurlingStone".
  static int CurlingStone();
  // "CurlingFloor".
  static int CurlingFloor();
  // "CurlingTarget".
  static int CurlingTarget();
  // "CurlingWall".
  static int CurlingWall();
  // "CurlingStoneWallTrigger".
  static int CurlingStoneWallTrigger();
  // "CurlingStoneTargetTrigger".
  static int CurlingStoneTargetTrigger();
  // "Particle".
  static int Particle();
  // "CollideAll".
  static int CollideAll();
  // "CollideWithoutSelf".
  static int CollideWithoutSelf();
  // "RaycastOnly".
  static int RaycastOnly();
  // "CollideSelf".
  static int CollideSelf();

 private:
  static int Lookup(std::string_view layerName);
};

}  // namespace Brindle::Constants
