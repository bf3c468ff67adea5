/*
 * Keeps the one list of mini-game modules and answers questions about a kind by searching it.
 * Lookups go through Find, which takes the first module that lists the kind. ScopedModule edits
 * the same list in place, so a replacement is seen by every lookup until it is destroyed. Nested
 * replacements must end in reverse order, since each remembers positions in the list as it found
 * it.
 */
#include "game/MiniGames/MiniGameModuleTable.h"

#include <algorithm>

#include "game/Scene/AligningBuilder.h"
#include "game/Scene/CatchingBuilder.h"
#include "game/Scene/CheckoutBuilder.h"
#include "game/Scene/CollectingBuilder.h"
#include "game/Scene/CurlingBuilder.h"
#include "game/Scene/DistributingBuilder.h"
#include "game/Scene/GatheringBuilder.h"
#include "game/Scene/MatchingBuilder.h"
#include "game/Scene/ShelvingBuilder.h"
#include "game/Scene/SortingBuilder.h"
#include "game/Scene/StackingBuilder.h"
#include "game/Scene/WipingBuilder.h"

namespace Brindle::MiniGames {

namespace {

// Built on first use, so it does not depend on the order of static initialisation. The mutable
// reference stays inside this file for ScopedModule; callers get a const view.
std::vector<MiniGameModule>& Table() {
  // One line per mini-game: adding one is adding its line.
  // clang-format off
  static std::vector<MiniGameModule> modules = {
      Scene::CheckoutBuilder::Module(),
      Scene::CurlingBuilder::Module(),
      Scene::SortingBuilder::Module(),
      Scene::ShelvingBuilder::Module(),
      Scene::StackingBuilder::Module(),
      Scene::DistributingBuilder::Module(),
      Scene::CatchingBuilder::Module(),
      Scene::WipingBuilder::Module(),
      Scene::GatheringBuilder::Module(),
      Scene::CollectingBuilder::Module(),
      Scene::MatchingBuilder::Module(),
      Scene::AligningBuilder::Module(),
  };
  // clang-format on
  return modules;
}

}  // namespace

const std::vector<MiniGameModule>& MiniGameModuleTable::Modules() {
  return Table();
}

// The result points into the table's vector, so do not keep it across the creation or end of a
// ScopedModule.
const MiniGameModule* MiniGameModuleTable::Find(Enums::MiniGameStateType kind) {
  for (const MiniGameModule& module : Table()) {
    if (std::find(module.kinds.begin(), module.kinds.end(), kind) != module.kinds.end()) return &module;
  }
  return nullptr;
}

bool MiniGameModuleTable::IsVIP(Enums::MiniGameStateType kind) {
  const MiniGameModule* module = Find(kind);
  return module &&
         std::find(module->vipKinds.begin(), module->vipKinds.end(), kind) != module->vipKinds.end();
}

bool MiniGameModuleTable::ShowsShoppers(Enums::MiniGameStateType kind) {
  const MiniGameModule* module = Find(kind);
  // A kind that no module plays keeps the shoppers.
  return !module || module->showsShoppers;
}

MiniGameModuleTable::ScopedModule::ScopedModule(MiniGameModule module) : _name(module.name) {
  auto& modules = Table();
  const auto sharesAKind = [&module](const MiniGameModule& other) {
    return std::any_of(module.kinds.begin(), module.kinds.end(), [&other](Enums::MiniGameStateType kind) {
      return std::find(other.kinds.begin(), other.kinds.end(), kind) != other.kinds.end();
    });
  };
  for (std::size_t index = 0; index < modules.size(); ++index) {
    // Moving leaves an emptied entry in place, so the indices hold still until the loop below
    // erases them.
    if (sharesAKind(modules[index])) _replaced.emplace_back(index, std::move(modules[index]));
  }
  // Erased from the back so that the remaining indices stay right: with 2 and 5 recorded, erasing
  // 2 first would shift 5 to 4.
  for (auto it = _replaced.rbegin(); it != _replaced.rend(); ++it) {
    modules.erase(modules.begin() + static_cast<std::ptrdiff_t>(it->first));
  }
  modules.insert(modules.begin(), std::move(module));
}

MiniGameModuleTable::ScopedModule::~ScopedModule() {
  auto& modules = Table();
  modules.erase(std::remove_if(modules.begin(), modules.end(),
                               [this](const MiniGameModule& module) { return module.name == _name; }),
                modules.end());
  // Lowest index first: putting back 2 and then 5 returns each module to its old place.
  for (auto& [index, module] : _replaced) {
    modules.insert(modules.begin() + static_cast<std::ptrdiff_t>(std::min(index, modules.size())),
                   std::move(module));
  }
}

}  // namespace Brindle::MiniGames
