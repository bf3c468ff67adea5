#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Common/DataBinderBase.h"
#include "game/Managers/ApplicationManager.h"

namespace Brindle::DataBinding {

// Keeps the skin change set active exactly while the scene state is ChangeSkin.
class ChangeScannerSkinActivityBinder : public Common::DataBinderBase<Managers::ApplicationManager> {
 public:
  // Set by the scene author.
  engine::Required<engine::GameObject> changeScannerSkin{this, "changeScannerSkin"};

 protected:
  void Start() override;
};

}  // namespace Brindle::DataBinding
