#pragma once

#include "engine/core/Ref.h"
#include "game/Behaviours/SwitchCartSkinBehaviour.h"
#include "game/Behaviours/SwitchScannerSkinBehaviour.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/SkinPossessionManager.h"

namespace Brindle::DataBinding {

// Shows the current stage's reward skins on the reward screen's displays, or nothing for a skin
// already owned.
class SkinBinder : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Ref<Managers::MasterDataManager> masterDataManager;
  engine::Ref<Managers::SkinPossessionManager> skinPossessionManager;
  engine::Ref<Behaviours::SwitchScannerSkinBehaviour> switchScannerSkinBehaviour;
  engine::Ref<Behaviours::SwitchCartSkinBehaviour> switchCartSkinBehaviour;

 protected:
  void Start() override;
};

}  // namespace Brindle::DataBinding
