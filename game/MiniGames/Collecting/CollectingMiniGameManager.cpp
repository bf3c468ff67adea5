/*
 * Runs a timed game in which the player pushes a character about by dragging and gathers carts
 * into a chain behind one mark. The title phase resets the park, the character, the target and the
 * clock. Play then moves between WaitForInput and Dragging, with the clock running in both. Update
 * turns the drag into a force, FixedUpdate applies it, and trigger contacts add carts until the
 * target is met. Lives are tied to the time left, so running out of time is what opens the
 * continue offer.
 */
#include "game/MiniGames/Collecting/CollectingMiniGameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EulerAngles.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/tween/DelayedCall.h"
#include "game/Managers/MasterDataManager.h"
#include "game/MiniGames/Collecting/Cart.h"
#include "game/MiniGames/Collecting/CartBackTrigger.h"
#include "game/MiniGames/Collecting/Character.h"

namespace Brindle::MiniGames::Collecting {

namespace {

constexpr std::size_t ChainMarkChild = 1;

}  // namespace

CollectingMiniGameManager::CollectingMiniGameManager()
    : _state(std::make_shared<engine::rx::ReactiveProperty<CollectingState>>(CollectingState::BeforeInGame)),
      _collectedCount(std::make_shared<engine::rx::ReactiveProperty<std::int32_t>>(0)),
      _target(std::make_shared<engine::rx::ReactiveProperty<std::int32_t>>(FirstDayTarget)),
      _secondsLeft(std::make_shared<engine::rx::ReactiveProperty<std::int32_t>>(0)) {
  AddDisposables(_state, _collectedCount, _target, _secondsLeft);
}

const std::vector<Enums::MiniGameStateType>& CollectingMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds{Enums::MiniGameStateType::Collecting};
  return kinds;
}

// The whole-number division adds a cart only after each full DaysPerExtraCart days, and days below
// 1 count as day 1. The target never exceeds the number of carts in the park, which could not be
// met.
std::int32_t CollectingMiniGameManager::TargetFor(std::int32_t day, std::size_t cartsInThePark) {
  const std::int32_t grown = FirstDayTarget + std::max(day - 1, 0) / DaysPerExtraCart;
  return std::min({grown, MaxTarget, static_cast<std::int32_t>(cartsInThePark)});
}

// The limits belong to the lower step. With a limit of 60, 31 s left gives 3, exactly 30 gives 2
// and exactly 15 gives 1. The result is never 0; the last life is left to RunClock.
std::int32_t CollectingMiniGameManager::LifeFor(float secondsLeft, float limit) {
  if (secondsLeft > limit / 2) return 3;
  if (secondsLeft > limit / 4) return 2;
  return 1;
}

void CollectingMiniGameManager::Start() {
  CaptureCharacterHome();
  LosableMiniGameManagerBase::Start();
  AddDisposable(_state->Subscribe([this](CollectingState next) {
    ShowHearts(next != CollectingState::BeforeInGame && next != CollectingState::Finished);
    SetAskingContinue(next == CollectingState::AskingContinue, /*hideDeclineButton=*/true);
  }));
}

// Only the first successful call stores the pose. Later calls must not, as the character may have
// been pushed away by then.
void CollectingMiniGameManager::CaptureCharacterHome() {
  if (_homeKnown || !character) return;
  _homePosition = character->GetTransform().GetPosition();
  _homeRotation = character->GetTransform().GetRotation();
  _homeKnown = true;
}

void CollectingMiniGameManager::SetState(CollectingState next) {
  _state->SetValue(next);
}

void CollectingMiniGameManager::StartTitleInner() {
  // A finish still pending from the last game would otherwise set Finished in the middle of the
  // new one.
  _finishTween.Kill();
  SetState(CollectingState::BeforeInGame);
  CaptureCharacterHome();
  PlaceCarts();
  if (character) {
    character->GetTransform().SetPosition(_homePosition);
    character->GetTransform().SetRotation(_homeRotation);
    // Moving the transform alone would leave the speed of the last game on the body, so that is
    // cleared and the body is sent home as well.
    character->SetVelocity({0, 0, 0});
    character->MovePosition(_homePosition);
  }
  _collectedCount->SetValue(0);
  const std::int32_t day = MasterDataManager().CurrentStage()->Value()->Day();
  // The order matters: the target comes from the day, the time limit from the target, and the time
  // left from the limit.
  _target->SetValue(TargetFor(day, cartSpots.size()));
  _timeLimit = SecondsFor(_target->Value());
  _timeLeft = _timeLimit;
  _secondsLeft->SetValue(static_cast<std::int32_t>(std::ceil(_timeLeft)));
  _force = {0, 0, 0};
  Life()->SetValue(MaxLife);
}

// Every cart of the last game goes, the chained ones with it, and the park is filled afresh.
void CollectingMiniGameManager::PlaceCarts() {
  for (const auto& cart : _carts) {
    if (cart) GetScene().Destroy(*cart);
  }
  _carts.clear();
  if (!cartParent || !cartPrefab.build) return;
  engine::Transform& park = cartParent->GetTransform();
  for (const CartSpot& spot : cartSpots) {
    // Spots are given in the park's local space, so position and yaw are both carried over into
    // world space.
    engine::GameObject& cart =
        GetScene().Instantiate(cartPrefab, &park, park.TransformPoint(spot.position),
                               park.GetRotation() * engine::EulerToQuaternion({0, spot.yawDegrees, 0}));
    _carts.emplace_back(&cart);
  }
}

void CollectingMiniGameManager::StartInGameInner() {
  // The clock already runs in this state, before the player's first press.
  SetState(CollectingState::WaitForInput);
}

void CollectingMiniGameManager::FinishAfterDefeat() {
  SetState(CollectingState::Finished);
}

void CollectingMiniGameManager::ResumeAfterContinue() {
  // The offer opens only at zero, so play resumes with ContinueSeconds on the clock. The limit
  // stays as it was, and the life steps are still measured against it.
  _timeLeft += ContinueSeconds;
  _secondsLeft->SetValue(static_cast<std::int32_t>(std::ceil(_timeLeft)));
  SetState(CollectingState::WaitForInput);
}

// Lives fall with the time and are never given back here. With a limit of 60 and 3 lives, one goes
// at 30 s and one at 15 s; the loop covers a long frame that passes both. It stops at one life,
// which goes only when the clock reaches zero.
void CollectingMiniGameManager::RunClock() {
  _timeLeft = std::max(0.0f, _timeLeft - GetTime().deltaTime());
  // Rounded up, so 0.2 s left still shows as 1 and zero appears only when the time is really over.
  _secondsLeft->SetValue(static_cast<std::int32_t>(std::ceil(_timeLeft)));
  while (Life()->Value() > 1 && Life()->Value() > LifeFor(_timeLeft, _timeLimit)) LoseLife();
  if (_timeLeft <= 0 && LoseLife()) {
    _force = {0, 0, 0};
    SetState(CollectingState::AskingContinue);
  }
}

void CollectingMiniGameManager::Update() {
  const engine::input::Input& input = GetScene().Locate<engine::input::Input>();
  switch (_state->Value()) {
    case CollectingState::WaitForInput:
      if (input.GetPointerDown()) {
        SetState(CollectingState::Dragging);
        _dragOrigin = input.PointerPosition();
      }
      RunClock();
      break;
    case CollectingState::Dragging:
      if (!input.GetPointer()) {
        SetState(CollectingState::WaitForInput);
        _force = {0, 0, 0};
      } else {
        // Measured from where the drag began: holding still away from it keeps pushing.
        const engine::Vector2 drag = input.PointerPosition() - _dragOrigin;
        // Dividing by the screen size makes the push independent of resolution: a drag over a
        // quarter of the width gives 0.25 * forceMultiplier along x. Vertical drag becomes z, the
        // ground's other axis.
        _force = forceMultiplier * engine::Vector3(drag.x / static_cast<float>(input.ScreenWidth()), 0,
                                                   drag.y / static_cast<float>(input.ScreenHeight()));
      }
      RunClock();
      break;
    case CollectingState::AskingContinue:
      UpdateContinueOffer();
      break;
    case CollectingState::BeforeInGame:
    case CollectingState::Finishing:
    case CollectingState::Finished:
      break;
  }
}

void CollectingMiniGameManager::FixedUpdate() {
  if (!character || _state->Value() != CollectingState::Dragging) return;
  // Applied in the physics step, so the push does not depend on the frame rate; Update only works
  // out its value.
  character->AddForce(_force);
  // The character faces where it is pushed; no push, no turn from straight ahead.
  const bool pushed = glm::length(_force) > 1e-6f;
  // The angle is measured from +z towards +x: a force along z gives 0 degrees, one along x gives
  // 90.
  character->MoveRotation(pushed ? glm::angleAxis(std::atan2(_force.x, _force.z), engine::Vector3(0, 1, 0))
                                 : engine::Quaternion(1, 0, 0, 0));
}

void CollectingMiniGameManager::OnCharacterTriggered(Character& player, engine::physics::Collider& other) {
  const CollectingState state = _state->Value();
  if (state != CollectingState::WaitForInput && state != CollectingState::Dragging) return;
  auto* back = other.GetComponent<CartBackTrigger>();
  Cart* cart = back ? back->Cart() : nullptr;
  // A cart already in the chain must not be counted twice.
  if (!cart || cart->IsCollected()->Value()) return;
  _collectedCount->SetValue(_collectedCount->Value() + 1);
  // Makes the cart drop its body and box before it is attached, so physics no longer moves it or
  // lets it push the character.
  cart->IsCollected()->SetValue(true);
  engine::Transform& chain = player.GetTransform();
  cart->GetTransform().SetParent(&chain, true);
  const engine::Vector3 mark = chain.ChildCount() > ChainMarkChild
                                   ? chain.GetChild(ChainMarkChild).GetLocalPosition()
                                   : engine::Vector3(0, 0, 0);
  // Uses the count raised above, so the first cart sits one span from the mark, the second two
  // spans, and so on.
  cart->GetTransform().SetLocalPosition(
      {0, mark.y, mark.z + cartStackingSpan * static_cast<float>(_collectedCount->Value())});
  cart->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  if (_collectedCount->Value() >= _target->Value()) Finish();
}

void CollectingMiniGameManager::Finish() {
  // The clock does not run in Finishing, so the game cannot be lost during the delay.
  SetState(CollectingState::Finishing);
  _force = {0, 0, 0};
  _finishTween = engine::tween::DelayedCall(GetScene(), FinishDelay, [self = engine::Ref(this)] {
    if (!self) return;
    // The state changes before victory is announced, so listeners already find the game Finished.
    self->SetState(CollectingState::Finished);
    self->InvokeVictoried();
  });
  _finishTween.SetTarget(engine::Ref<engine::Object>(this));
}

}  // namespace Brindle::MiniGames::Collecting
