#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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
#include "game/Schemas/DecorUpdationMasterDataSchema.h"

namespace Brindle::Behaviours {

// Keeps the nineteen decoration categories of the store in step with the decor level: a category
// whose template name changes loses its object and gets the new one, which after the first moment
// is revealed with a camera visit and a scale pop, one category after the other. It also hangs the
// pennants and pictures on the far wall while the goods level puts up "Wall1".
class DecorUpdationBehaviour : public Common::ReactiveBehaviourBase {
 public:
  using Prefabs = std::vector<engine::Template>;
  using Name = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<std::string>>;

  // Set by the scene author: the tables of the player's group, the levels and the interior camera.
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};
  engine::Required<Managers::InteriorUpdationLevelManager> interiorUpdationLevelManager{
      this, "interiorUpdationLevelManager"};
  // The camera that visits a changed track; without one the change shows in place.
  engine::Ref<ControllableCameraBehaviour> interiorUpdationCamera;
  // Set by the scene author: the place under which each category's decoration is made.
  engine::Required<engine::GameObject> dustBoxParentTransform{this, "dustBoxParentTransform"};
  engine::Required<engine::GameObject> boardsParentTransform{this, "boardsParentTransform"};
  engine::Required<engine::GameObject> pennantsAndPicturesParentTransform{
      this, "pennantsAndPicturesParentTransform"};
  engine::Required<engine::GameObject> clockParentTransform{this, "clockParentTransform"};
  engine::Required<engine::GameObject> lightsParentTransform{this, "lightsParentTransform"};
  engine::Required<engine::GameObject> flagsAndFansParentTransform{this, "flagsAndFansParentTransform"};
  engine::Required<engine::GameObject> plantsParentTransform{this, "plantsParentTransform"};
  engine::Required<engine::GameObject> arcadeGames1ParentTransform{this, "arcadeGames1ParentTransform"};
  engine::Required<engine::GameObject> arcadeGames2ParentTransform{this, "arcadeGames2ParentTransform"};
  engine::Required<engine::GameObject> arcadeGames3ParentTransform{this, "arcadeGames3ParentTransform"};
  engine::Required<engine::GameObject> arcadeGames4ParentTransform{this, "arcadeGames4ParentTransform"};
  engine::Required<engine::GameObject> arcadeGames5ParentTransform{this, "arcadeGames5ParentTransform"};
  engine::Required<engine::GameObject> billiardsParentTransform{this, "billiardsParentTransform"};
  engine::Required<engine::GameObject> animalsParentTransform{this, "animalsParentTransform"};
  engine::Required<engine::GameObject> standsParentTransform{this, "standsParentTransform"};
  engine::Required<engine::GameObject> benchesParentTransform{this, "benchesParentTransform"};
  engine::Required<engine::GameObject> tablesAndChairs1ParentTransform{this,
                                                                       "tablesAndChairs1ParentTransform"};
  engine::Required<engine::GameObject> tablesAndChairs2ParentTransform{this,
                                                                       "tablesAndChairs2ParentTransform"};
  engine::Required<engine::GameObject> tablesAndChairs3ParentTransform{this,
                                                                       "tablesAndChairs3ParentTransform"};
  // Set by the scene author: each category's templates, known by name.
  Prefabs dustBoxPrefabs;
  Prefabs boardsPrefabs;
  Prefabs pennantsAndPicturesPrefabs;
  Prefabs clockPrefabs;
  Prefabs lightsPrefabs;
  Prefabs flagsAndFansPrefabs;
  Prefabs plantsPrefabs;
  Prefabs arcadeGames1Prefabs;
  Prefabs arcadeGames2Prefabs;
  Prefabs arcadeGames3Prefabs;
  Prefabs arcadeGames4Prefabs;
  Prefabs arcadeGames5Prefabs;
  Prefabs billiardsPrefabs;
  Prefabs animalsPrefabs;
  Prefabs standsPrefabs;
  Prefabs benchesPrefabs;
  Prefabs tablesAndChairs1Prefabs;
  Prefabs tablesAndChairs2Prefabs;
  Prefabs tablesAndChairs3Prefabs;

  // The template name each category shows at the current decor level.
  Name DustBoxPrefabName();
  Name BoardsPrefabName();
  Name PennantsAndPicturesPrefabName();
  Name ClockPrefabName();
  Name LightsPrefabName();
  Name FlagsAndFansPrefabName();
  Name PlantsPrefabName();
  Name ArcadeGames1PrefabName();
  Name ArcadeGames2PrefabName();
  Name ArcadeGames3PrefabName();
  Name ArcadeGames4PrefabName();
  Name ArcadeGames5PrefabName();
  Name BilliardsPrefabName();
  Name AnimalsPrefabName();
  Name StandsPrefabName();
  Name BenchesPrefabName();
  Name TablesAndChairs1PrefabName();
  Name TablesAndChairs2PrefabName();
  Name TablesAndChairs3PrefabName();

 protected:
  // Indexes the templates and follows the levels.
  void Start() override;
  // Makes the decorations that changed since the last frame.
  void Update() override;

 private:
  using PrefabDictionary = std::map<std::string, engine::Template, std::less<>>;
  // One category's column, members and name property.
  struct Category {
    std::string Schemas::DecorUpdationMasterDataSchema::*Column;
    engine::Required<engine::GameObject> DecorUpdationBehaviour::*Parent;
    Prefabs DecorUpdationBehaviour::*PrefabList;
    PrefabDictionary DecorUpdationBehaviour::*Dictionary;
    Name (DecorUpdationBehaviour::*PrefabName)();
  };
  // A decoration waiting to be made.
  struct PendingInstantiation {
    engine::Template Prefab;
    engine::Ref<engine::GameObject> Parent;
  };

  static const std::array<Category, 19> Categories;

  Name LazyDecorRORP(std::string Schemas::DecorUpdationMasterDataSchema::*selector,
                     std::string_view propertyName);
  void OnPrefabNameChanged(const Category& category, const std::string& prefabName);
  void PlacePennantsAndPictures(bool onWall1);
  void InstantiateAndLookAt();
  engine::Vector3 FocusPointOf(const engine::GameObject& instance) const;

  PrefabDictionary _dustBoxPrefabDictionary;
  PrefabDictionary _boardsPrefabDictionary;
  PrefabDictionary _pennantsAndPicturesPrefabDictionary;
  PrefabDictionary _clockPrefabDictionary;
  PrefabDictionary _lightsPrefabDictionary;
  PrefabDictionary _flagsAndFansPrefabDictionary;
  PrefabDictionary _plantsPrefabDictionary;
  PrefabDictionary _arcadeGames1PrefabDictionary;
  PrefabDictionary _arcadeGames2PrefabDictionary;
  PrefabDictionary _arcadeGames3PrefabDictionary;
  PrefabDictionary _arcadeGames4PrefabDictionary;
  PrefabDictionary _arcadeGames5PrefabDictionary;
  PrefabDictionary _billiardsPrefabDictionary;
  PrefabDictionary _animalsPrefabDictionary;
  PrefabDictionary _standsPrefabDictionary;
  PrefabDictionary _benchesPrefabDictionary;
  PrefabDictionary _tablesAndChairs1PrefabDictionary;
  PrefabDictionary _tablesAndChairs2PrefabDictionary;
  PrefabDictionary _tablesAndChairs3PrefabDictionary;
  std::vector<PendingInstantiation> _instantiationBuffer;
};

}  // namespace Brindle::Behaviours
