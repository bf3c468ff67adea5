#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Managers/PrefabsManager.h"

namespace Brindle::Managers {
class ApplicationManager;
}

namespace Brindle::MiniGames::Scanning {

class Item;
class ScanningMiniGameManager;

// Drops the stage's items on the belt, one per interval while the stage is played, and a
// replacement for every item that was lost from the belt before it was scanned.
class ItemSpawner : public engine::Component {
 public:
  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<ScanningMiniGameManager> scanningMiniGameManager{this, "scanningMiniGameManager"};
  engine::Required<Managers::PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  engine::Required<Managers::PrefabsManager> prefabsManager{this, "prefabsManager"};
  engine::Required<engine::GameObject> spawnParent{this, "spawnParent"};
  // Least seconds between two items.
  float spawnInterval = 1.5f;

  // Makes the indexInStage-th item of stage stageNum at the spawner, standing on the belt: the
  // spawner marks the belt's surface.
  void Spawn(int stageNum, int indexInStage);

 protected:
  void Update() override;

 private:
  // Counts the items that vanished while still on the belt, and forgets those taken from it.
  void TrackItemsOnBelt();
  // The world height of the lowest corner of the item's drawn parts.
  static float LowestPoint(const engine::GameObject& item);

  float _lastSpawnTime = -100;
  std::vector<engine::Ref<Item>> _itemsOnBelt;
};

}  // namespace Brindle::MiniGames::Scanning
