#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace Brindle::Scene {

// The alternative materials of the wallpaper and goods tracks: one look per wall, floor, ceiling and
// shelf material name of the upgrade tables. The first of each list is the starting look.
class InteriorMaterials {
 public:
  // The wall looks, tiled for a wall of this width and height.
  static std::vector<std::shared_ptr<engine::render::Material>> Walls(engine::Vector2 surfaceSize);
  // The floor looks, tiled for a floor of this width and depth.
  static std::vector<std::shared_ptr<engine::render::Material>> Floors(engine::Vector2 surfaceSize);
  // The ceiling looks, tiled for a ceiling of this width and depth.
  static std::vector<std::shared_ptr<engine::render::Material>> Ceilings(engine::Vector2 surfaceSize);
  // The shelf paints.
  static std::vector<std::shared_ptr<engine::render::Material>> Shelves();

  // The names of each list, in order.
  static std::vector<std::string> WallNames();
  static std::vector<std::string> FloorNames();
  static std::vector<std::string> CeilingNames();
  static std::vector<std::string> ShelfNames();
};

}  // namespace Brindle::Scene
