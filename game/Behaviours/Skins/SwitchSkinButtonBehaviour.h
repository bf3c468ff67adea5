#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/ui/Canvas.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Enums/SkinType.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Managers/SkinPossessionManager.h"

namespace Brindle::Behaviours::Skins {

// One stand of the skin screen. Its first child is the skin model, named with the skin; below it a
// canvas holds the claim button (first child) and the unlock day text (second child). A locked skin
// shows its unlock day, a reached one the claim button, an owned one neither.
class SwitchSkinButtonBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  Enums::SkinType skinType = Enums::SkinType::Scanner;
  engine::Required<Managers::PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  engine::Required<Managers::SkinPossessionManager> skinPossessionManager{this, "skinPossessionManager"};
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};

  // Whether the player owns the skin.
  bool IsAcquired() const { return _isAcquired; }
  void SetIsAcquired(bool acquired) { _isAcquired = acquired; }
  // Whether the current stage is still below the skin's unlock stage.
  bool IsLocked() const { return _isLocked; }
  void SetIsLocked(bool locked) { _isLocked = locked; }

  // The kind of skin on this stand.
  Enums::SkinType Type() { return skinType; }
  // The skin's name: the object name of the stand's first child.
  const std::string& Name();
  // The stage that rewards the skin (0 for a default skin); the first call writes the unlock day text.
  std::int32_t UnlockStage();
  // The first canvas on the stand or below it.
  engine::ui::Canvas* Canvas();
  // The canvas's first child.
  engine::GameObject* ClaimButton();
  // The canvas's second child, whose text shows the unlock day.
  engine::GameObject* UnlockDateText();

 protected:
  void Start() override;

 private:
  void Refresh();
  engine::GameObject* CanvasChild(std::string_view propertyName, std::size_t index);

  bool _isAcquired = false;
  bool _isLocked = false;
};

}  // namespace Brindle::Behaviours::Skins
