#pragma once

#include <array>
#include <string_view>

namespace Brindle::Constants {

// The game's own layers and the engine indices they take, in order from FirstIndex:
//   8 Item, 9 ConveyorBelt, 10 ConveyorWall, 11 ConveyorSensor, 12 DespawnArea, 13 Human,
//   14 CurlingStone, 15 CurlingFloor, 16 CurlingTarget, 17 CurlingWall, 18 CurlingStoneWallTrigger,
//   19 CurlingStoneTargetTrigger, 20 Particle, 21 CollideAll, 22 CollideWithoutSelf,
//   23 RaycastOnly, 24 CollideSelf.
// The engine names 0-5 itself (Default, TransparentFX, Ignore Raycast, Water, UI).
class CustomLayers {
 public:
  static constexpr int FirstIndex = 8;
  static constexpr std::array<std::string_view, 17> Names = {"Item",
                                                             "ConveyorBelt",
                                                             "ConveyorWall",
                                                             "ConveyorSensor",
                                                             "DespawnArea",
                                                             "Human",
                                                             "CurlingStone",
                                                             "CurlingFloor",
                                                             "CurlingTarget",
                                                             "CurlingWall",
                                                             "CurlingStoneWallTrigger",
                                                             "CurlingStoneTargetTrigger",
                                                             "Particle",
                                                             "CollideAll",
                                                             "CollideWithoutSelf",
                                                             "RaycastOnly",
                                                             "CollideSelf"};

  // The fixed index of a layer of the list, for templates built before the names are registered.
  static constexpr int IndexOf(std::string_view name) {
    for (std::size_t index = 0; index < Names.size(); ++index) {
      if (Names[index] == name) return FirstIndex + static_cast<int>(index);
    }
    throw "no such layer";
  }

  // Names the engine layers FirstIndex onwards; call before anything reads Layers. Repeating it is harmless.
  static void Register();
};

}  // namespace Brindle::Constants
