/*
 * Turns a press on the skin screen into a worn skin. Update lets through only a fresh press that
 * no screen button has taken, StandUnderPointer finds the stand by casting a ray, and Select acts
 * on that stand's state. Both successful paths end in Wear, which stores the name in the player's
 * preferences; for a skin not yet owned, that happens only in the ad's callback.
 */
#include "game/Behaviours/Skins/SkinSelectionRaycastBehaviour.h"

#include <limits>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiSystem.h"
#include "game/Behaviours/Skins/SwitchSkinButtonBehaviour.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Managers/AdManager.h"

namespace Brindle::Behaviours::Skins {

namespace {
using Common::Utils::HapticUtil;
using Enums::SkinType;
}  // namespace

void SkinSelectionRaycastBehaviour::Update() {
  if (applicationManager->SceneState()->Value() != Enums::SceneStateType::ChangeSkin) return;
  if (!GetScene().Locate<engine::input::Input>().GetPointerDown()) return;
  // A press on a button of the screen (an arrow over a stand) is the button's, not the stand's.
  if (const auto* ui = GetScene().TryLocate<engine::ui::UiSystem>(); ui && ui->ConsumedPointerThisFrame())
    return;
  if (SwitchSkinButtonBehaviour* stand = StandUnderPointer()) Select(*stand);
}

SwitchSkinButtonBehaviour* SkinSelectionRaycastBehaviour::StandUnderPointer() {
  const auto& input = GetScene().Locate<engine::input::Input>();
  const engine::render::Ray ray = changeSkinCamera->ScreenPointToRay(input.PointerPosition());
  // The stands have solid colliders; no trigger on the way may hide one.
  const auto hit = engine::physics::Physics::Raycast(
      GetScene(), ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
      engine::physics::PhysicsWorld::AllLayers, engine::physics::TriggerQuery::Ignore);
  if (!hit) return nullptr;
  // Only the direct parent is asked for the behaviour, so a stand's collider must sit on an
  // immediate child of the stand object. Any other solid thing that is hit yields null, and the
  // press does nothing.
  engine::Transform* parent = hit->HitCollider->GetTransform().GetParent();
  return parent ? parent->GetGameObject().GetComponent<SwitchSkinButtonBehaviour>() : nullptr;
}

void SkinSelectionRaycastBehaviour::Select(SwitchSkinButtonBehaviour& stand) {
  // Type and name are copied out because the ad callback uses them later and does not hold on to
  // the stand.
  const SkinType type = stand.Type();
  const std::string name = stand.Name();
  if (stand.IsAcquired()) {
    PlaySelectionFeedback();
    Wear(type, name);
    return;
  }
  // Tested before the feedback, so a locked stand gives neither sound nor haptics.
  if (stand.IsLocked()) return;
  PlaySelectionFeedback();
  Managers::AdManager::StartRewardedAd(type == SkinType::Cart ? "Cart" : "Scanner",
                                       [self = engine::Ref(this), type, name] {
                                         // This behaviour may be destroyed while the ad runs; then
                                         // nothing is recorded.
                                         if (!self) return;
                                         if (type == SkinType::Cart) {
                                           self->skinPossessionManager->AddAcquiredCartSkin(name);
                                         } else {
                                           self->skinPossessionManager->AddAcquiredScannerSkin(name);
                                         }
                                         // Worn only after the skin has been recorded as owned.
                                         self->Wear(type, name);
                                       });
}

void SkinSelectionRaycastBehaviour::PlaySelectionFeedback() {
  audioManager->PlayOK();
  // Real time, so the second pulse is not held back by an advertisement pausing the game.
  engine::tween::Sequence::Create(GetScene())
      .AppendCallback([] { HapticUtil::Transient(0.8f, 0.3f); })
      .AppendInterval(SecondPulseDelay)
      .AppendCallback([] { HapticUtil::Transient(0.8f, 0.6f); })
      .SetUpdate(true);
}

void SkinSelectionRaycastBehaviour::Wear(SkinType type, const std::string& name) {
  // Every type other than Cart counts as a scanner, here as in Select, so a third type would need
  // its own case in both.
  if (type == SkinType::Cart) {
    playerPrefsManager->CartSkinName()->SetValue(name);
  } else {
    playerPrefsManager->ScannerSkinName()->SetValue(name);
  }
}

}  // namespace Brindle::Behaviours::Skins
