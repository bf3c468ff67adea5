#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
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
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};
  engine::Required<Managers::SkinPossessionManager> skinPossessionManager{this, "skinPossessionManager"};
  engine::Required<Behaviours::SwitchScannerSkinBehaviour> switchScannerSkinBehaviour{
      this, "switchScannerSkinBehaviour"};
  engine::Required<Behaviours::SwitchCartSkinBehaviour> switchCartSkinBehaviour{this,
                                                                                "switchCartSkinBehaviour"};

 protected:
  void Start() override;
};

}  // namespace Brindle::DataBinding
