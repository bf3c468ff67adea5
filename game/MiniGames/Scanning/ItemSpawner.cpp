#include "game/MiniGames/Scanning/ItemSpawner.h"

#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/Enums/SceneStateType.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/Scanning/Item.h"
#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"

namespace Brindle::MiniGames::Scanning {

void ItemSpawner::Update() {
  if (applicationManager->SceneState()->Value() != Enums::SceneStateType::InGame) return;
  TrackItemsOnBelt();
  ScanningMiniGameManager& manager = *scanningMiniGameManager;
  const int spawned = manager.SpawnedCount();
  if (spawned >= manager.ItemsPerStage()->Value() + manager.LostCount()) return;
  if (GetTime().time() - _lastSpawnTime > spawnInterval)
    Spawn(playerPrefsManager->StageCount()->Value(), spawned);
}

void ItemSpawner::TrackItemsOnBelt() {
  std::erase_if(_itemsOnBelt, [this](const engine::Ref<Item>& item) {
    if (!item) {
      scanningMiniGameManager->AddLostItem();
      return true;
    }
    return item->GetTransform().GetParent() != &spawnParent->GetTransform();
  });
}

void ItemSpawner::Spawn(int stageNum, int indexInStage) {
  const engine::Template& recipe = prefabsManager->GetRandomPrefab(stageNum, indexInStage);
  engine::GameObject& created =
      GetScene().Instantiate(recipe, &spawnParent->GetTransform(), GetTransform().GetPosition(),
                             engine::Random::Source().Rotation());
  _itemsOnBelt.emplace_back(created.GetComponent<Item>());
  _lastSpawnTime = GetTime().time();
  scanningMiniGameManager->SetSpawnedCount(scanningMiniGameManager->SpawnedCount() + 1);
}

}  // namespace Brindle::MiniGames::Scanning
