#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Enums/CurlingJackpotStateType.h"
#include "game/MiniGames/MiniGameManagerBase.h"

namespace Brindle::MiniGames::Curling {

class StoneBehaviour;
class TargetBehaviour;

// The curling jackpot: the player pulls back from the bottom of the screen while the aim swings,
// lets go, and the stone slides down the lane; the zone it comes to rest in is the score, and the
// score is the pay. It always ends in victory, after a result banner has slid across the screen.
// The lane is this object: its forward (+z) is the direction of a straight throw.
class CurlingMiniGameManager : public MiniGameManagerBase {
 public:
  // Canvas units at which a result banner element lies fully off screen.
  static constexpr float ResultUIOverhung = 2160;

  // Set by the scene author.
  engine::Required<engine::GameObject> stoneParent{this, "stoneParent"};
  // Force added every physics step once the stone has hit a wall (ordinary gravity is off then).
  engine::Vector3 gravity{0, 0, 0};
  // Its y is the throw force per unit of pull (pull pixels / screen width).
  engine::Vector2 throwingForceMultiplier{0, 0};
  // Spin about the vertical, degrees per second per unit of sideways speed.
  float angularVelocityCoefficient = 0;
  engine::Required<engine::ui::Image> bannerImage{this, "bannerImage"};
  engine::Required<engine::ui::Image> arrowImage{this, "arrowImage"};
  engine::Required<engine::ui::Image> gaugeImage{this, "gaugeImage"};
  engine::Required<engine::ui::Image> circleImage{this, "circleImage"};
  engine::Required<engine::ui::RectTransform> pullOriginRect{this, "pullOriginRect"};
  float arrowScaleMultiplier = 1;
  // The force the arrow's colour scale is measured against.
  float bestForce = 1;
  // The store's wall slot and vegetable shelf slot; what they hold decides where the lane runs.
  engine::Ref<engine::GameObject> wallParent;
  engine::Ref<engine::GameObject> vegetableShelfParent;
  // Where the lane runs (this object's local z) with a vegetable shelf in the store, and with the
  // back hall's wall up and no vegetable shelf; otherwise it stays where it was authored.
  float vegetableShelfLaneZ = 0;
  float backHallLaneZ = 0;
  // The goods level's taped-out place in a slot that holds no shelf yet.
  std::string emptySlotName;
  engine::Required<engine::ui::RectTransform> resultRedBackgroundImageTransform{
      this, "resultRedBackgroundImageTransform"};
  engine::Required<engine::ui::RectTransform> resultJackpotTextTransform{this, "resultJackpotTextTransform"};
  engine::Required<engine::ui::RectTransform> resultBonusAmountTextTransform{
      this, "resultBonusAmountTextTransform"};
  engine::Required<engine::ui::Text> resultBonusAmountText{this, "resultBonusAmountText"};
  std::vector<engine::Ref<TargetBehaviour>> targets;
  // A throw ends where the stone is once it has dropped this far below where it started (off the
  // lane) or has not come to rest after this many seconds.
  float lostStoneDrop = 1;
  float throwTimeLimit = 20;

  // The current state, copied on every change (for inspection).
  Enums::CurlingJackpotStateType state = Enums::CurlingJackpotStateType::BeforeInGame;

  // Curling.
  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;

  std::shared_ptr<engine::rx::ReactiveProperty<Enums::CurlingJackpotStateType>> State();
  ReadOnly<std::int32_t> Score();
  // 3 from 3000 points, 1 below 1000, 2 in between.
  ReadOnly<std::int32_t> StarCount() override;
  // The score itself: the stage's pay columns and the VIP factor do not apply.
  ReadOnly<std::int32_t> Pay() override;

  // The zone that holds the stone (the latest entered of those that still do), or nullptr.
  TargetBehaviour* ContainerTarget() const;
  Curling::StoneBehaviour* StoneBehaviour() const { return _stoneBehaviour.Get(); }
  engine::Transform& StoneTransform() const;
  engine::physics::Rigidbody* StoneRigidbody() const;
  engine::physics::SphereCollider* StoneSlickCollider() const;
  // The sliding stone's spin, from its sideways speed along the lane.
  engine::Vector3 AngularVelocity() const;

  // Called by the stone's triggers.
  void OnWallTriggerEnter();
  void OnTargetTriggerEnter(TargetBehaviour& target);
  void OnTargetTriggerExit(TargetBehaviour& target);

  // The stars and the praise grade (0 best to 4) of a score.
  static std::int32_t StarCountFor(std::int32_t score);
  static std::int32_t GradeFor(std::int32_t score);
  // The aim in degrees at a game time: a triangle sweep between -30 and 30 every 4/3 s.
  static float AimDegreesAt(float time);

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void StartTitleInner() override;
  void StartInGameInner() override;
  void ContinueInGameInner() override {}

 private:
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> WriteableScore();
  engine::Vector3 InitialParentPosition();
  engine::Vector3 InitialPosition();
  engine::physics::RigidbodyConstraints InitialConstraints();
  engine::Vector3 InitialBannerScale();
  engine::Vector3 InitialCirclePosition();

  void ResetStone();
  void PlaceLane();
  bool HoldsVegetableShelf() const;
  void UpdateWaitingInput();
  void UpdatePulling();
  void ScheduleStopTest();
  void EndLostThrow();
  bool InFlight() const;
  void OnStopped();
  void PlayResultBanner(bool jackpot);
  void Finish();

  engine::Ref<Curling::StoneBehaviour> _stoneBehaviour;
  std::vector<engine::Ref<TargetBehaviour>> _containerTargets;
  engine::Vector2 _pullOrigin{0, 0};
  float _thrownAt = 0;
  engine::tween::Sequence _resultSequence;
};

}  // namespace Brindle::MiniGames::Curling
