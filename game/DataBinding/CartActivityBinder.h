#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Behaviours/SwitchCartSkinBehaviour.h"
#include "game/Common/DataBinderBase.h"
#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::DataBinding {

// Keeps the cart model in the scene showing the player's current cart skin.
class CartActivityBinder : public Common::DataBinderBase<Managers::PlayerPrefsManager> {
 public:
  // Set by the scene author.
  engine::Required<Behaviours::SwitchCartSkinBehaviour> switchCartSkinBehaviour{this,
                                                                                "switchCartSkinBehaviour"};

 protected:
  void Start() override;
};

}  // namespace Brindle::DataBinding
