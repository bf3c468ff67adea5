#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/MiniGames/MiniGameModule.h"

namespace Brindle::MiniGames {

// Every mini-game of the game, one entry each, in the order the scene builds them.
class MiniGameModuleTable {
 public:
  static const std::vector<MiniGameModule>& Modules();
  // The module that plays kind, or nullptr when none does.
  static const MiniGameModule* Find(Enums::MiniGameStateType kind);
  // True when a stage of kind has a VIP customer.
  static bool IsVIP(Enums::MiniGameStateType kind);
  // True unless the module of kind sends the background shoppers away.
  static bool ShowsShoppers(Enums::MiniGameStateType kind);

  // Adds a module to the table for the life of this object (tests plug in a fake mini-game). It stands
  // in for the modules that play any of its kinds: they leave the table meanwhile and come back after.
  class ScopedModule {
   public:
    explicit ScopedModule(MiniGameModule module);
    ~ScopedModule();
    ScopedModule(const ScopedModule&) = delete;
    ScopedModule& operator=(const ScopedModule&) = delete;

   private:
    std::string _name;
    // The modules it stands in for, each with its place in the table.
    std::vector<std::pair<std::size_t, MiniGameModule>> _replaced;
  };
};

}  // namespace Brindle::MiniGames
