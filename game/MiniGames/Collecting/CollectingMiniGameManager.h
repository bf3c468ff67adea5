#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "game/MiniGames/Continue/LosableMiniGameManagerBase.h"

namespace Brindle::MiniGames::Collecting {

class Cart;
class Character;

enum class CollectingState {
  BeforeInGame = 0,
  WaitForInput = 1,
  Dragging = 2,
  AskingContinue = 3,
  Finishing = 4,
  Finished = 5
};

// Collecting: the player drags to push the character about the car park; a cart touched at its back
// joins the chain behind the character. The stage is won once the day's number of carts is in the
// chain, against a clock: the hearts are the stars still to be had, one going at half time and one
// at a quarter, and when the time is up the continue offer buys more.
class CollectingMiniGameManager : public Continue::LosableMiniGameManagerBase {
 public:
  // Where a loose cart stands at the title: its place under the car park and its heading in degrees.
  struct CartSpot {
    engine::Vector3 position;
    float yawDegrees = 0;
  };

  // Carts to collect on day 1, one more every DaysPerExtraCart days, at most MaxTarget.
  static constexpr std::int32_t FirstDayTarget = 3;
  static constexpr std::int32_t DaysPerExtraCart = 3;
  static constexpr std::int32_t MaxTarget = 7;
  // Seconds of play: a base and some per cart to collect; a continue adds ContinueSeconds.
  static constexpr float BaseSeconds = 15;
  static constexpr float SecondsPerCart = 7;
  static constexpr float ContinueSeconds = 15;
  static constexpr float FinishDelay = 0.5f;

  // Set by the scene author.
  engine::Required<engine::physics::Rigidbody> character{this, "character"};
  float forceMultiplier = 1;
  // Distance between consecutive carts of the chain along the character's local z axis.
  float cartStackingSpan = -1;
  // The car park: loose carts are made under it from the template at the spots.
  engine::Required<engine::GameObject> cartParent{this, "cartParent"};
  engine::Template cartPrefab;
  std::vector<CartSpot> cartSpots;

  // The carts a day's stage asks for, and the seconds it gives.
  static std::int32_t TargetFor(std::int32_t day, std::size_t cartsInThePark);
  static float SecondsFor(std::int32_t target) {
    return BaseSeconds + SecondsPerCart * static_cast<float>(target);
  }
  // The hearts that time left earns: 3 above half the time, 2 above a quarter, 1 until it is up.
  static std::int32_t LifeFor(float secondsLeft, float limit);

  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;
  float GravityMultiplier() const override { return 10; }

  ReadOnly<CollectingState> State() { return _state; }
  ReadOnly<std::int32_t> CollectedCount() { return _collectedCount; }
  ReadOnly<std::int32_t> Target() { return _target; }
  // Whole seconds left on the clock, rounded up.
  ReadOnly<std::int32_t> SecondsLeft() { return _secondsLeft; }
  float TimeLimit() const { return _timeLimit; }

  // The character's trigger met another collider: a loose cart's back piece joins the chain.
  void OnCharacterTriggered(Character& player, engine::physics::Collider& other);

  CollectingMiniGameManager();

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void StartTitleInner() override;
  void StartInGameInner() override;
  void FinishAfterDefeat() override;
  void ResumeAfterContinue() override;

 private:
  void SetState(CollectingState next);
  void CaptureCharacterHome();
  void PlaceCarts();
  void RunClock();
  void Finish();

  std::shared_ptr<engine::rx::ReactiveProperty<CollectingState>> _state;
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> _collectedCount;
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> _target;
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> _secondsLeft;
  engine::Vector2 _dragOrigin{0, 0};
  engine::Vector3 _force{0, 0, 0};
  float _timeLimit = 0;
  float _timeLeft = 0;
  bool _homeKnown = false;
  engine::Vector3 _homePosition{0, 0, 0};
  engine::Quaternion _homeRotation{1, 0, 0, 0};
  std::vector<engine::Ref<engine::GameObject>> _carts;
  engine::tween::Tween _finishTween;
};

}  // namespace Brindle::MiniGames::Collecting
