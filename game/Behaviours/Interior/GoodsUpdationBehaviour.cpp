/*
 * Turns the goods level into shelf objects and a shelf material. Start fills three dictionaries
 * keyed by name and only then subscribes, because the handlers look names up in them. When a
 * slot's shelf name changes, OnSlotShelfChanged swaps the slot's children and notes where the new
 * shelf stands, and Update turns the places noted since the last frame into a single camera visit.
 * The material takes its own path: a delayed message tells receivers already in the store, while a
 * shelf just made is dressed directly.
 */
#include "game/Behaviours/Interior/GoodsUpdationBehaviour.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/MessageBroker.h"
#include "game/Behaviours/Interior/ScalePop.h"
#include "game/Behaviours/Interior/UpdationRow.h"
#include "game/Constants/Values.h"
#include "game/Extensions/SceneObjectExtensions.h"
#include "game/MessageArgs/ShelfMaterialChangeMessageArgs.h"
#include "game/MessageReceivers/ShelfMaterialChangeMessageReceiver.h"

namespace Brindle::Behaviours {

namespace {

using engine::Vector3;
using Values = Constants::Values;

// During the first second the shelves' receivers may not listen yet: wait two frames then.
constexpr float LaunchSecond = 1;
constexpr int LaunchPublishFrames = 2;
// After the first second the message waits this long, so the slots changed by the same level can
// have their new shelves before it goes out.
constexpr float PublishDelay = 0.1f;
// Shelves made this early are the store's look at launch: no scale pop.
constexpr float LaunchMoment = 0.1f;
constexpr float VisitFieldOfView = 115;

}  // namespace

// The table is fetched once, when the property is built, and every later level is read from that
// same table. Neighbouring levels with the same material raise no change, so they cause neither a
// message nor a visit.
GoodsUpdationBehaviour::Name GoodsUpdationBehaviour::ShelfMaterialName() {
  return LazyRORPFrom<std::string>("ShelfMaterialName", [this] {
    auto table = masterDataManager->CurrentMasterData();
    return interiorUpdationLevelManager->GoodsLevel()
        ->AsObservable()
        .Select([table](std::int32_t level) {
          return UpdationRowAt(table->GoodsUpdation(), level).ShelfMaterial;
        })
        .DistinctUntilChanged();
  });
}

// The slot name serves both as the property's name and as the key of the column reader. The reader
// must already be in the dictionary, since at() throws for an unknown key; Start checks this
// first.
GoodsUpdationBehaviour::Name GoodsUpdationBehaviour::SlotShelfName(const std::string& slotName) {
  return LazyRORPFrom<std::string>(slotName, [this, slotName] {
    auto table = masterDataManager->CurrentMasterData();
    auto read = _goodsMasterDataPropertyDictionary.at(slotName);
    const std::int32_t maxLevel = interiorUpdationLevelManager->MaxGoodsLevel();
    return interiorUpdationLevelManager->GoodsLevel()
        ->AsObservable()
        .Select([table, read, maxLevel](std::int32_t level) {
          // The level is capped twice: with a maximum of 10 and a table of 8 rows, level 12
          // becomes 10 here and then row 7 in UpdationRowAt.
          return read(UpdationRowAt(table->GoodsUpdation(), std::min(level, maxLevel)));
        })
        .DistinctUntilChanged();
  });
}

void GoodsUpdationBehaviour::Start() {
  for (const engine::Template& prefab : shelfPrefabs) {
    // emplace keeps the first entry and reports false for a repeated name, so a duplicate stops
    // the start instead of being dropped silently.
    if (!_shelfPrefabDictionary.emplace(prefab.name, prefab).second) {
      throw std::invalid_argument("Two shelf templates are named \"" + prefab.name + "\".");
    }
  }
  for (engine::GameObject* slot : Extensions::GetChildren(GetGameObject())) {
    if (!_positionDictionary.emplace(slot->GetName(), slot).second) {
      throw std::invalid_argument("Two shelf slots are named \"" + slot->GetName() + "\".");
    }
  }
  for (const auto& column : Attributes::ShelfAttribute<Row>::Columns) {
    _goodsMasterDataPropertyDictionary.emplace(std::string(column.Name),
                                               [column](const Row& row) { return column.Read(row); });
  }
  // Followed before the slots because OnSlotShelfChanged reads this property for each new shelf;
  // subscribed later, it could still hold the previous level's material at that point.
  AddDisposable(
      ShelfMaterialName()->Subscribe([this](const std::string& name) { OnShelfMaterialChanged(name); }));
  for (const auto& [slotName, slot] : _positionDictionary) {
    if (!_goodsMasterDataPropertyDictionary.contains(slotName)) {
      throw std::invalid_argument("The shelf slot \"" + slotName +
                                  "\" is not a shelf column of the goods table.");
    }
    // The handler keeps a Ref to the slot, which lets OnSlotShelfChanged notice a slot that no
    // longer exists.
    AddDisposable(SlotShelfName(slotName)->Subscribe(
        [this, slot](const std::string& shelfName) { OnSlotShelfChanged(slot, shelfName); }));
  }
}

void GoodsUpdationBehaviour::Update() {
  // Also keeps the division below from running with a count of zero.
  if (_lastInstantiatedPositions.empty()) return;
  Vector3 sum{0, 0, 0};
  for (const Vector3& position : _lastInstantiatedPositions) sum += position;
  // One level can change several slots, so the camera aims at their middle: shelves at x 2 and x 6
  // give x 4.
  const Vector3 mean = sum / static_cast<float>(_lastInstantiatedPositions.size());
  if (interiorUpdationCamera) {
    interiorUpdationCamera->LookAt(mean, VisitFieldOfView, Values::InteriorUpdationCameraFocusInDuration,
                                   Values::InteriorUpdationCameraFocusHoldDuration,
                                   Values::InteriorUpdationCameraFocusOutDuration);
  }
  // Emptied even without a camera, or old places would pile up and pull a later mean towards them.
  _lastInstantiatedPositions.clear();
}

void GoodsUpdationBehaviour::OnShelfMaterialChanged(const std::string& materialName) {
  // The name is captured by value because the callback runs after the reference passed in may have
  // expired.
  const auto publish = [materialName] {
    engine::rx::MessageBroker::Default().Publish(MessageArgs::ShelfMaterialChangeMessageArgs(materialName));
  };
  // At 0.5 seconds the message waits two frames; at 3 seconds it waits 0.1 seconds.
  if (GetTime().time() < LaunchSecond) {
    DelayCoroutine(LaunchPublishFrames, publish);
  } else {
    DelayCoroutine(PublishDelay, publish);
  }
  if (interiorUpdationCamera) {
    // A material concerns shelves in many slots, so no point is passed.
    interiorUpdationCamera->LookAt(
        std::nullopt, VisitFieldOfView, Values::InteriorUpdationCameraFocusInDuration,
        Values::InteriorUpdationCameraFocusHoldDuration, Values::InteriorUpdationCameraFocusOutDuration);
  }
}

void GoodsUpdationBehaviour::OnSlotShelfChanged(const engine::Ref<engine::GameObject>& slot,
                                                const std::string& shelfName) {
  if (!slot) return;
  // Hidden first, so the old shelf does not show together with the new one should its removal come
  // later.
  for (engine::GameObject* shelf : Extensions::GetChildren(*slot)) shelf->SetActive(false);
  Extensions::DestroyChildren(*slot);
  // An empty name means the slot has no shelf at this level; the old one is already on its way
  // out.
  if (shelfName.empty()) return;
  const auto found = _shelfPrefabDictionary.find(shelfName);
  if (found == _shelfPrefabDictionary.end()) {
    // A table fault that the loader's name check keeps out; the slot stays empty rather than failing
    // the purchase that raised the level.
    engine::Log::Error("No shelf template is named \"" + shelfName + "\".");
    return;
  }
  engine::GameObject& shelf = GetScene().Instantiate(found->second, &slot->GetTransform());
  // Position and rotation are reset so the slot alone decides where the shelf stands, while the
  // template's scale is left as it is.
  shelf.GetTransform().SetLocalPosition({0, 0, 0});
  shelf.GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  WearCurrentShelfMaterial(shelf);
  // World position, since Update averages shelves that hang under different slots.
  _lastInstantiatedPositions.push_back(shelf.GetTransform().GetPosition());
  if (GetTime().time() > LaunchMoment) PlayScalePop(shelf.GetTransform());
}

void GoodsUpdationBehaviour::WearCurrentShelfMaterial(engine::GameObject& shelf) {
  // The receivers have not started yet: the change message for this level may reach them only after
  // the shelf has popped up in its template's look. What they start with is the current material.
  const std::string& name = ShelfMaterialName()->Value();
  for (auto* receiver :
       shelf.GetComponentsInChildren<MessageReceivers::ShelfMaterialChangeMessageReceiver>(true)) {
    auto* renderer = receiver->GetComponent<engine::render::MeshRenderer>();
    if (!renderer) continue;
    // Empty entries are passed over, and if no alternative bears the current name the shelf keeps
    // its template's look.
    for (const auto& material : receiver->alternativeMaterials) {
      if (!material || material->GetName() != name) continue;
      for (int slot : receiver->subjectMaterialIndice) {
        // A slot the renderer lacks is the receiver's own authoring fault, reported when it starts.
        if (slot >= 0 && static_cast<std::size_t>(slot) < renderer->GetSharedMaterials().size())
          renderer->SetSharedMaterial(static_cast<std::size_t>(slot), material);
      }
    }
  }
}

}  // namespace Brindle::Behaviours
