#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Enums/SkinType.h"
#include "game/Managers/MasterDataManager.h"

namespace Brindle::Behaviours::Skins {

// Puts the stands (this object's children, built inactive) of the skins the player's stage table
// can give on the shelf's slots: the default skin first, then by reward stage. A skin the table never
// rewards could never be had, so its stand stays hidden.
class SkinStandsArrangementBehaviour : public engine::Component {
 public:
  // Set by the scene author.
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};
  Enums::SkinType skinType = Enums::SkinType::Scanner;
  std::string defaultSkinName;
  // Local positions of the slots, in showing order.
  std::vector<engine::Vector3> slots;

 protected:
  void Start() override;
};

}  // namespace Brindle::Behaviours::Skins
