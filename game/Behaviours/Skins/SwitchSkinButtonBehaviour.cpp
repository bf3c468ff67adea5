/*
 * Start derives two flags, owned and locked, from the possession and stage count streams; each
 * subscription stores its flag and calls Refresh, which sets both widgets from the pair. The name,
 * unlock stage, canvas and widgets are looked up on first access and cached by Lazy, so renaming
 * or reordering the children afterwards goes unnoticed.
 */
#include "game/Behaviours/Skins/SwitchSkinButtonBehaviour.h"

#include "engine/ui/Text.h"

namespace Brindle::Behaviours::Skins {

namespace {
using Enums::SkinType;
using SkinNames = Managers::SkinPossessionManager::SkinNames;
}  // namespace

const std::string& SwitchSkinButtonBehaviour::Name() {
  // Lazy returns by value, so the string is cached behind a shared_ptr: the reference handed out
  // then points at the cached string, not at a temporary copy.
  return *Lazy<std::shared_ptr<const std::string>>("Name", [this] {
    return std::make_shared<const std::string>(GetTransform().GetChild(0).GetGameObject().GetName());
  });
}

std::int32_t SwitchSkinButtonBehaviour::UnlockStage() {
  return Lazy<std::int32_t>(
      "UnlockStage",
      [this] {
        return skinType == SkinType::Cart ? masterDataManager->CartSkinNameToUnlockStage(Name())
                                          : masterDataManager->ScannerSkinNameToUnlockStage(Name());
      },
      [this](const std::int32_t& stage) {
        auto* text = UnlockDateText()->GetComponent<engine::ui::Text>();
        text->SetText("DAY" + std::to_string(masterDataManager->StageNumberToDayNumber(stage)));
      });
}

engine::ui::Canvas* SwitchSkinButtonBehaviour::Canvas() {
  return Lazy<engine::Ref<engine::ui::Canvas>>(
             "Canvas",
             [this] {
               return engine::Ref<engine::ui::Canvas>(GetComponentInChildren<engine::ui::Canvas>(true));
             })
      .Get();
}

engine::GameObject* SwitchSkinButtonBehaviour::ClaimButton() {
  return CanvasChild("ClaimButton", 0);
}

engine::GameObject* SwitchSkinButtonBehaviour::UnlockDateText() {
  return CanvasChild("UnlockDateText", 1);
}

engine::GameObject* SwitchSkinButtonBehaviour::CanvasChild(std::string_view propertyName, std::size_t index) {
  // propertyName is the cache key, shared with the component's other lazy members. Reusing a key
  // for another type would make the any_cast throw.
  return Lazy<engine::Ref<engine::GameObject>>(
             propertyName,
             [this, index] {
               return engine::Ref<engine::GameObject>(
                   &Canvas()->GetTransform().GetChild(index).GetGameObject());
             })
      .Get();
}

void SwitchSkinButtonBehaviour::Start() {
  auto isAcquired = LazyRORPFrom<bool>("IsAcquiredProperty", [this] {
    const auto names = skinType == SkinType::Cart ? skinPossessionManager->AcquiredCartSkinNames()
                                                  : skinPossessionManager->AcquiredScannerSkinNames();
    return names->AsObservable().Select(
        [name = Name()](const SkinNames& owned) { return owned.contains(name); });
  });
  auto isLocked = LazyRORPFrom<bool>("IsLockedProperty", [this] {
    // Calling UnlockStage here also writes the day text. With an unlock stage of 5, a stage count
    // of 4 is locked and 5 is not.
    return playerPrefsManager->StageCount()->AsObservable().Select(
        [unlockStage = UnlockStage()](std::int32_t stageCount) { return stageCount < unlockStage; });
  });
  // C++ leaves the evaluation order of these two arguments open. Since each handler refreshes
  // after storing its own flag, the final state doesn't depend on which one runs first.
  AddDisposables(isAcquired->Subscribe([this](bool acquired) {
    SetIsAcquired(acquired);
    Refresh();
  }),
                 isLocked->Subscribe([this](bool locked) {
                   SetIsLocked(locked);
                   Refresh();
                 }));
}

void SwitchSkinButtonBehaviour::Refresh() {
  // Ownership wins over the lock: an owned skin shows neither widget, even below its unlock stage.
  ClaimButton()->SetActive(!_isAcquired && !_isLocked);
  UnlockDateText()->SetActive(!_isAcquired && _isLocked);
}

}  // namespace Brindle::Behaviours::Skins
