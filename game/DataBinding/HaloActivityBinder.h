#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Common/DataBinderBase.h"
#include "game/Enums/SkinType.h"
#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::DataBinding {

// Lights a halo while the skin of the target object is the one the player wears.
class HaloActivityBinder : public Common::DataBinderBase<Managers::PlayerPrefsManager> {
 public:
  // Set by the scene author.
  Enums::SkinType skinType = Enums::SkinType::Scanner;
  engine::Required<engine::GameObject> halo{this, "halo"};
  engine::Required<engine::GameObject> target{this, "target"};

 protected:
  void Start() override;

 private:
  std::string _targetName;
};

}  // namespace Brindle::DataBinding
