/*
 * Serves object templates by name for skins and by stage and position for goods. The skin maps
 * point into the public template vectors, so those vectors must not be resized or reassigned once
 * a map is in use. Goods are drawn in two seeded steps, first the kinds of a stage and then one
 * kind per item.
 */
#include "game/Managers/PrefabsManager.h"

#include <stdexcept>

#include "engine/core/Rng.h"
#include "game/Common/Utils/UniqueRandomSequence.h"

namespace Brindle::Managers {

namespace {
// Each stage shows this many kinds of goods.
constexpr std::size_t KindsPerStage = 5;
}  // namespace

std::shared_ptr<const PrefabsManager::TemplatesByName> PrefabsManager::ScannerPrefabs() {
  return Lazy<std::shared_ptr<const TemplatesByName>>("ScannerPrefabs",
                                                      [this] { return ByName(scannerPrefabs); });
}

std::shared_ptr<const PrefabsManager::TemplatesByName> PrefabsManager::CartPrefabs() {
  return Lazy<std::shared_ptr<const TemplatesByName>>("CartPrefabs", [this] { return ByName(cartPrefabs); });
}

const engine::Template& PrefabsManager::GetRandomPrefab(int stageNum, int indexInStage) {
  auto found = _stageWisePrefabIndice.find(stageNum);
  if (found == _stageWisePrefabIndice.end()) {
    // The stage number is the seed, so a stage gets the same kinds for an unchanged goods count.
    const Common::Utils::UniqueRandomSequence sequence(static_cast<std::int32_t>(itemPrefabs.size()),
                                                       stageNum);
    std::vector<int> kinds(sequence.begin(), sequence.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                    KindsPerStage, sequence.size())));
    found = _stageWisePrefabIndice.emplace(stageNum, std::move(kinds)).first;
  }
  // Stage 3, item 7 seeds with 30007; item indexes from 0 to 9999 keep the seeds of different
  // stages apart.
  engine::Rng generator(static_cast<std::uint64_t>(static_cast<std::int64_t>(indexInStage) +
                                                   static_cast<std::int64_t>(stageNum) * 10000));
  const auto position =
      static_cast<std::size_t>(generator.Range(0, static_cast<std::int32_t>(KindsPerStage)));
  // With only 3 goods templates, positions 0 to 2 still work and 3 or 4 throws, so a shortage
  // shows only on some items.
  if (position >= found->second.size()) {
    throw std::out_of_range("fewer than 5 kinds of goods: stage " + std::to_string(stageNum) +
                            " cannot draw goods kind " + std::to_string(position));
  }
  return itemPrefabs.at(static_cast<std::size_t>(found->second[position]));
}

std::shared_ptr<const PrefabsManager::TemplatesByName> PrefabsManager::ByName(
    const std::vector<engine::Template>& templates) {
  auto byName = std::make_shared<TemplatesByName>();
  for (const engine::Template& recipe : templates) {
    if (!byName->emplace(recipe.name, &recipe).second) {
      throw std::invalid_argument("two templates are named \"" + recipe.name + "\"");
    }
  }
  return byName;
}

}  // namespace Brindle::Managers
