/*
 * Feeds the belt while the scene is in play. Each frame it first settles which earlier items were
 * taken or lost, then compares the spawned count with the stage's quota and spawns when the
 * interval has passed. The counts live in the scanning manager, and the list here holds only items
 * still parented to the belt.
 */
#include "game/MiniGames/Scanning/ItemSpawner.h"

#include <algorithm>

#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Enums/SceneStateType.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/Scanning/Item.h"
#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"

namespace Brindle::MiniGames::Scanning {

void ItemSpawner::Update() {
  if (applicationManager->SceneState()->Value() != Enums::SceneStateType::InGame) return;
  // Runs before the quota test, so a loss noticed this frame can already raise the limit.
  TrackItemsOnBelt();
  ScanningMiniGameManager& manager = *scanningMiniGameManager;
  const int spawned = manager.SpawnedCount();
  // Lost items widen the quota: with 10 items per stage and 2 lost, spawning goes on until 12 have
  // been made.
  if (spawned >= manager.ItemsPerStage()->Value() + manager.LostCount()) return;
  if (GetTime().time() - _lastSpawnTime > spawnInterval)
    Spawn(playerPrefsManager->StageCount()->Value(), spawned);
}

void ItemSpawner::TrackItemsOnBelt() {
  std::erase_if(_itemsOnBelt, [this](const engine::Ref<Item>& item) {
    // An empty reference means the item was destroyed while still listed, which counts as a loss.
    // An item that has changed parent was taken from the belt and is dropped without counting.
    if (!item) {
      scanningMiniGameManager->AddLostItem();
      return true;
    }
    return item->GetTransform().GetParent() != &spawnParent->GetTransform();
  });
}

void ItemSpawner::Spawn(int stageNum, int indexInStage) {
  const engine::Template& recipe = prefabsManager->GetRandomPrefab(stageNum, indexInStage);
  // Upright and turned any way round, standing on the belt where the spawner marks its surface.
  const engine::Quaternion yaw =
      glm::angleAxis(glm::radians(engine::Random::Range(0.0f, 360.0f)), engine::Vector3(0, 1, 0));
  const engine::Vector3 place = GetTransform().GetPosition();
  engine::GameObject& created = GetScene().Instantiate(recipe, &spawnParent->GetTransform(), place, yaw);
  // The height can only be measured on the created, rotated object, so it is placed first and
  // corrected after. With the belt surface at 1 and the lowest corner at 0.8, it rises by 0.2.
  const float lift = place.y - LowestPoint(created);
  created.GetTransform().SetPosition(place + engine::Vector3(0, lift, 0));
  _itemsOnBelt.emplace_back(created.GetComponent<Item>());
  _lastSpawnTime = GetTime().time();
  scanningMiniGameManager->SetSpawnedCount(scanningMiniGameManager->SpawnedCount() + 1);
}

float ItemSpawner::LowestPoint(const engine::GameObject& item) {
  // Starting from the item's own height gives an item without meshes a lift of 0.
  float lowest = item.GetTransform().GetPosition().y;
  for (const auto* part : item.GetComponentsInChildren<engine::render::MeshRenderer>(true)) {
    if (!part->GetMesh()) continue;
    const engine::render::Bounds& box = part->GetMesh()->GetBounds();
    const engine::Transform& transform = part->GetTransform();
    // Each bit of corner picks min or max on one axis: 5 is binary 101, so max x, min y and max z.
    // All eight are needed because rotation can make any corner the lowest.
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vector3 local(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                  corner & 4 ? box.max.z : box.min.z);
      lowest = std::min(lowest, transform.TransformPoint(local).y);
    }
  }
  return lowest;
}

}  // namespace Brindle::MiniGames::Scanning
