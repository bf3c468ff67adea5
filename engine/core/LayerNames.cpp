/*
 * Looks layers up in both directions in one static table, built on first use and shared by all
 * callers.
 */
#include "engine/core/LayerNames.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {
std::array<std::string, LayerNames::Count>& Table() {
  static std::array<std::string, LayerNames::Count> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                             "",        "Water",         "UI"};
  return names;
}
}  // namespace

int LayerNames::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match one of them.
  if (name.empty()) return -1;
  const auto& names = Table();
  for (int i = 0; i < Count; ++i) {
    if (names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

const std::string& LayerNames::LayerToName(int layer) {
  // A negative layer converts to a huge index, so at() throws std::out_of_range for it too.
  return Table().at(static_cast<std::size_t>(layer));
}

void LayerNames::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= Count) throw std::out_of_range("layer must be in 0..31");
  // Duplicates are accepted; NameToLayer then returns the lowest index.
  Table()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
