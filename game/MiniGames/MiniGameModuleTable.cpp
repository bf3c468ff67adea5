#include "game/MiniGames/MiniGameModuleTable.h"

#include <algorithm>

#include "game/Scene/CheckoutBuilder.h"
#include "game/Scene/CurlingBuilder.h"
#include "game/Scene/ShelvingBuilder.h"
#include "game/Scene/SortingBuilder.h"
#include "game/Scene/WipingBuilder.h"

namespace Brindle::MiniGames {

namespace {

std::vector<MiniGameModule>& Table() {
  static std::vector<MiniGameModule> modules = {
      Scene::CheckoutBuilder::Module(),
      Scene::CurlingBuilder::Module(),
      Scene::SortingBuilder::Module(),
      Scene::ShelvingBuilder::Module(),
      Scene::WipingBuilder::Module(),
  };
  return modules;
}

}  // namespace

const std::vector<MiniGameModule>& MiniGameModuleTable::Modules() {
  return Table();
}

const MiniGameModule* MiniGameModuleTable::Find(Enums::MiniGameStateType kind) {
  for (const MiniGameModule& module : Table()) {
    if (std::find(module.kinds.begin(), module.kinds.end(), kind) != module.kinds.end()) return &module;
  }
  return nullptr;
}

MiniGameModuleTable::ScopedModule::ScopedModule(MiniGameModule module) : _name(module.name) {
  // In front, so a fake module can stand in for a kind the table already plays.
  Table().insert(Table().begin(), std::move(module));
}

MiniGameModuleTable::ScopedModule::~ScopedModule() {
  auto& modules = Table();
  modules.erase(std::remove_if(modules.begin(), modules.end(),
                               [this](const MiniGameModule& module) { return module.name == _name; }),
                modules.end());
}

}  // namespace Brindle::MiniGames
