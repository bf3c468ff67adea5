#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/rx/IReadOnlyReactiveProperty.h"
#include "game/Behaviours/Interior/ControllableCameraBehaviour.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/InteriorUpdationLevelManager.h"
#include "game/Managers/MasterDataManager.h"

namespace Brindle::Behaviours {

// Broadcasts the wall, floor and ceiling materials of the wallpaper level to their receivers, with a
// camera visit whenever one changes after the first second.
class WallpaperUpdationBehaviour : public Common::ReactiveBehaviourBase {
 public:
  using Name = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<std::string>>;

  // Set by the scene author: the tables of the player's group, the levels and the interior camera.
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};
  engine::Required<Managers::InteriorUpdationLevelManager> interiorUpdationLevelManager{
      this, "interiorUpdationLevelManager"};
  // The camera that visits a changed track; without one the change shows in place.
  engine::Ref<ControllableCameraBehaviour> interiorUpdationCamera;

  // The wall, floor and ceiling materials of the current wallpaper level.
  Name WallMaterialName();
  Name FloorMaterialName();
  Name CeilMaterialName();

 protected:
  // Follows the wallpaper level, and a frame later announces its materials once more for the
  // receivers that start with the store.
  void Start() override;

 private:
  Name MaterialName(std::string_view propertyName,
                    std::string Schemas::WallpaperUpdationMasterDataSchema::*column);
  template <class Message>
  void FollowMaterial(const Name& materialName);
};

}  // namespace Brindle::Behaviours
