#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Behaviours/SwitchScannerSkinBehaviour.h"
#include "game/Common/DataBinderBase.h"
#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::DataBinding {

// Keeps the scanner model in the scene showing the player's current scanner skin.
class ScannerActivityBinder : public Common::DataBinderBase<Managers::PlayerPrefsManager> {
 public:
  // Set by the scene author.
  engine::Required<Behaviours::SwitchScannerSkinBehaviour> switchScannerSkinBehaviour{
      this, "switchScannerSkinBehaviour"};

 protected:
  void Start() override;
};

}  // namespace Brindle::DataBinding
