/*
 * Copies the game's layer names into the engine's layer table, giving each the next index up from
 * FirstIndex.
 */
#include "game/Constants/CustomLayers.h"

#include <string>

#include "engine/core/LayerNames.h"

namespace Brindle::Constants {

// The 17 names starting at 8 end at index 24, so the table needs at least 25 entries.
static_assert(CustomLayers::FirstIndex + CustomLayers::Names.size() <= engine::LayerNames::Count,
              "the custom layers must fit in the engine's layer table");

void CustomLayers::Register() {
  int layer = FirstIndex;
  for (std::string_view name : Names) engine::LayerNames::SetName(layer++, std::string(name));
}

}  // namespace Brindle::Constants
