#pragma once

#include <string>
#include <string_view>

namespace engine {

// The process-wide table of the 32 layer names. The built-in names are set from the start;
// the game names the rest before it builds its scene.
class LayerNames {
 public:
  static constexpr int Count = 32;

  // The index of the named layer, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The name of the layer, or "" when it has none.
  static const std::string& LayerToName(int layer);
  static void SetName(int layer, std::string name);
};

}  // namespace engine
