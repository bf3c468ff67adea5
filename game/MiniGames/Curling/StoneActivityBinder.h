#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Common/DataBinderBase.h"
#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::MiniGames::Curling {

// Dresses the stone in the player's cart skin: of its children, one per skin and named after it,
// only the worn one is active.
class StoneActivityBinder : public Common::DataBinderBase<Managers::PlayerPrefsManager> {
 public:
  using Carts = std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>;

  // The direct children by name, built once.
  const Carts& CartsDictionary();

 protected:
  void Start() override;
};

}  // namespace Brindle::MiniGames::Curling
