#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Template.h"
#include "engine/rx/IReadOnlyReactiveProperty.h"
#include "game/Behaviours/Interior/ControllableCameraBehaviour.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/InteriorUpdationLevelManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Schemas/GoodsUpdationMasterDataSchema.h"

namespace Brindle::Behaviours {

// Keeps the store's shelves in step with the goods level. Its direct children are the shelf slots,
// each named after a shelf column of the goods table; a slot whose shelf name changes gets the new
// shelf (with a scale pop and a camera visit after the first moment). The shelf material of the level
// is broadcast to the shelves' receivers.
class GoodsUpdationBehaviour : public Common::ReactiveBehaviourBase {
 public:
  using Name = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<std::string>>;

  // Set by the scene author: the tables of the player's group, the levels and the interior camera.
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};
  engine::Required<Managers::InteriorUpdationLevelManager> interiorUpdationLevelManager{
      this, "interiorUpdationLevelManager"};
  // The camera that visits a changed track; without one the change shows in place.
  engine::Ref<ControllableCameraBehaviour> interiorUpdationCamera;
  // Set by the scene author: the shelf templates, known by name.
  std::vector<engine::Template> shelfPrefabs;

  // The shelf material of the current goods level.
  Name ShelfMaterialName();

 protected:
  // Indexes the templates and slots and follows the goods level. A slot that is not a shelf column
  // and two templates with one name are authoring errors.
  void Start() override;
  // Visits the shelves made since the last frame.
  void Update() override;

 private:
  using Row = Schemas::GoodsUpdationMasterDataSchema;

  Name SlotShelfName(const std::string& slotName);
  void OnShelfMaterialChanged(const std::string& materialName);
  void OnSlotShelfChanged(const engine::Ref<engine::GameObject>& slot, const std::string& shelfName);
  // Gives a shelf just made the shelf material of the current level, so it comes up in it.
  void WearCurrentShelfMaterial(engine::GameObject& shelf);

  std::map<std::string, engine::Template, std::less<>> _shelfPrefabDictionary;
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> _positionDictionary;
  std::map<std::string, std::function<std::string(const Row&)>, std::less<>>
      _goodsMasterDataPropertyDictionary;
  std::vector<engine::Vector3> _lastInstantiatedPositions;
};

}  // namespace Brindle::Behaviours
