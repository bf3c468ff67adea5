#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Template.h"
#include "game/Behaviours/Customers/ShopperAnimationController.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"

namespace Brindle::Behaviours {

// Sends walking shoppers through the shop's background at random intervals, while the shop is on
// screen behind a stage other than curling and the interior screen is closed.
class CustomerSpawnerBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author. Each template carries a ShopperAnimator; the last one is never sent.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  std::vector<engine::Template> characters;
  std::shared_ptr<const ShopperAnimationController> fAnim;
  std::shared_ptr<const ShopperAnimationController> mAnim;
  // Degrees of random turn about the vertical axis, and seconds between two shoppers.
  float deviation = 0;
  float intervalMin = 1;
  float intervalMax = 3;

 protected:
  void Start() override;
  void Update() override;

 private:
  void AssignControllers();
  void Spawn();

  float _randomTime = 0;
  float _timeCounter = 0;
};

}  // namespace Brindle::Behaviours
