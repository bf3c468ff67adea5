/*
 * Runs one stage as a state machine: Update acts on the current state each frame, while the items'
 * own reports move it out of Falling. Each state change passes through SetState to OnStateChanged,
 * which switches the launcher, texts, hearts and continue offer. WaitForInput releases the held
 * item, its first touch or its settling ends the fall, and then either another item is awaited or
 * the countdown begins. spawnedCount links these parts: SpawnNewItem raises it, a drop lowers it,
 * and both EndFallOf and CountDown compare it with the day's target.
 */
#include "game/MiniGames/Stacking/StackingMiniGameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ColorHsv.h"
#include "engine/ui/UiSystem.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Extensions/EnumerableExtensions.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/AudioManager.h"

namespace Brindle::MiniGames::Stacking {

namespace {

constexpr std::int32_t MostItems = 10;
constexpr float DropPulseIntensity = 0.85f;
constexpr float DropPulseSharpness = 0;
// The countdown turns from orange at 3 to green at 1.
constexpr float CountDownLastHue = 0.33f;
// How far above the contact offset the held item's bottom stays over the stack.
constexpr float HeldItemMargin = 0.3f;

// The height of an item's highest point: its box turned about the axis towards the camera.
float TopOf(const StackItemBehaviour& item) {
  // Half the height of a turned rectangle is half of |cos| times its height plus |sin| times its
  // width. A box 2 wide and 1 high lying on its side (90 degrees) reaches 0.5 * (0 * 1 + 1 * 2) =
  // 1 above its position. The box is taken as centred on the object; without one the position
  // itself counts as the top.
  const engine::Transform& transform = item.GetTransform();
  const auto* box = item.GetComponent<engine::physics::BoxCollider>();
  if (!box) return transform.GetPosition().y;
  const float turn = glm::radians(transform.GetEulerAngles().z);
  const engine::Vector3 size = box->GetSize();
  return transform.GetPosition().y +
         0.5f * (std::abs(std::cos(turn)) * size.y + std::abs(std::sin(turn)) * size.x);
}

}  // namespace

StackingMiniGameManager::StackingMiniGameManager() = default;

const std::vector<Enums::MiniGameStateType>& StackingMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds{Enums::MiniGameStateType::Stacking};
  return kinds;
}

std::shared_ptr<engine::rx::ReactiveProperty<StackingMiniGameManager::StackingState>>
StackingMiniGameManager::WriteableState() {
  return LazyRP<StackingState>("State", StackingState::BeforeInGame,
                               [this](const StackingState& next) { OnStateChanged(next); });
}

StackingMiniGameManager::ReadOnly<StackingMiniGameManager::StackingState> StackingMiniGameManager::State() {
  return Lazy<ReadOnly<StackingState>>("ReadOnlyState",
                                       [this] { return ReadOnly<StackingState>(WriteableState()); });
}

std::int32_t StackingMiniGameManager::MaxSpawnCountFor(std::int32_t dayCount) {
  // Negative days count as 0, which keeps the root defined. Day 0 gives 2 items, day 1 gives 3,
  // day 9 gives 5, and day 64 is the first to reach the cap of 10.
  const auto root =
      static_cast<std::int32_t>(std::floor(std::sqrt(static_cast<double>(std::max(dayCount, 0)))));
  return std::min(root + 2, MostItems);
}

std::int32_t StackingMiniGameManager::MaxSpawnCount() {
  return MaxSpawnCountFor(ApplicationManager().DayCount()->Value());
}

engine::GameObject* StackingMiniGameManager::HoldingItemParent() {
  return Lazy<engine::Ref<engine::GameObject>>(
             "HoldingItemParent",
             [this] {
               // Without a launcher, or with one that has no child, the result is an empty
               // reference, so callers test for null before using the hold point.
               if (!launcher || launcher->GetTransform().ChildCount() == 0)
                 return engine::Ref<engine::GameObject>();
               return engine::Ref(&launcher->GetTransform().GetChild(0).GetGameObject());
             })
      .Get();
}

void StackingMiniGameManager::Start() {
  LosableMiniGameManagerBase::Start();
  // The result is dropped on purpose: the call is made so that the property and its change handler
  // exist from here on.
  WriteableState();
}

void StackingMiniGameManager::OnStateChanged(StackingState next) {
  state = next;
  // The launcher is off from the moment an item falls until the next one is awaited, so a released
  // item must no longer be its child by then.
  if (launcher)
    launcher->SetActive(next == StackingState::BeforeInGame || next == StackingState::WaitForInput);
  if (countDownText) countDownText->SetEnabled(next == StackingState::CountingDown);
  if (hintText) hintText->SetEnabled(next == StackingState::WaitForInput);
  ShowHearts(next != StackingState::BeforeInGame && next != StackingState::Finished);
  // Runs on every change, so leaving AskingContinue by whatever route also withdraws the offer.
  SetAskingContinue(next == StackingState::AskingContinue, /*hideDeclineButton=*/true);
}

void StackingMiniGameManager::StartTitleInner() {
  // The state changes first because OnItemDropped and EndFallOf ignore reports in BeforeInGame, so
  // leftovers of the last game cannot cost a life or advance the new one.
  SetState(StackingState::BeforeInGame);
  if (stageRenderer) {
    if (auto material = stageRenderer->GetMaterial()) material->SetColor(Extensions::GetRandom(stageColors));
  }
  // Picked once per game; every item of the stack is then built from the same template.
  _currentPrefab = Extensions::GetRandom(stackItemPrefabs);
  for (const auto& item : _spawnedItems) {
    if (item) GetScene().Destroy(item->GetGameObject());
  }
  // Must come before SpawnNewItem: with no other items listed, LiftGantryOver finds no stack and
  // brings the gantry back to its rest height.
  _spawnedItems.clear();
  spawnedCount = 0;
  if (engine::GameObject* hold = HoldingItemParent()) {
    for (engine::Transform* child : hold->GetTransform().Children())
      GetScene().Destroy(child->GetGameObject());
  }
  SpawnNewItem();
  Life()->SetValue(MaxLife);
}

void StackingMiniGameManager::StartInGameInner() {
  SetState(StackingState::WaitForInput);
}

void StackingMiniGameManager::FinishAfterDefeat() {
  SetState(StackingState::Finished);
}

void StackingMiniGameManager::ResumeAfterContinue() {
  SetState(StackingState::WaitForInput);
}

void StackingMiniGameManager::Update() {
  // The launcher's position advances in every state, even while it is switched off, so it
  // reappears further along its sweep. Falling, Finishing and Finished have no work here, as item
  // reports or the delayed call end them.
  MoveLauncher();
  switch (State()->Value()) {
    case StackingState::BeforeInGame:
      HoldStill();
      break;
    case StackingState::WaitForInput:
      WaitForInput();
      break;
    case StackingState::CountingDown:
      CountDown();
      break;
    case StackingState::AskingContinue:
      UpdateContinueOffer();
      break;
    case StackingState::Falling:
    case StackingState::Finishing:
    case StackingState::Finished:
      break;
  }
}

void StackingMiniGameManager::MoveLauncher() {
  if (!launcher) return;
  engine::Transform& transform = launcher->GetTransform();
  engine::Vector3 at = transform.GetLocalPosition();
  at.x += launcherSpeed * GetTime().deltaTime();
  transform.SetLocalPosition(at);
  // The sign is set by side rather than flipped. At x = 5.1 a speed of 2 becomes -2 and stays -2
  // if the next frame is still beyond the reach; a plain flip would turn it outwards again.
  if (at.x > LauncherReach) {
    launcherSpeed = -std::abs(launcherSpeed);
  } else if (at.x < -LauncherReach) {
    launcherSpeed = std::abs(launcherSpeed);
  }
}

void StackingMiniGameManager::HoldStill() {
  engine::GameObject* hold = HoldingItemParent();
  // Only a single held item is pinned; an empty or crowded hold point is left alone.
  if (!hold || hold->GetTransform().ChildCount() != 1) return;
  engine::Transform& item = hold->GetTransform().GetChild(0);
  item.SetLocalPosition({0, 0, 0});
  // Only the turn about the vertical axis survives; any tilt is removed, and the velocities below
  // are zeroed so that physics does not carry the item off again.
  item.SetLocalEulerAngles({0, item.GetLocalEulerAngles().y, 0});
  if (auto* body = item.GetGameObject().GetComponent<engine::physics::Rigidbody>()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
}

void StackingMiniGameManager::WaitForInput() {
  engine::GameObject* hold = HoldingItemParent();
  if (!hold) return;
  // The hold point is empty after each release, so the next item appears on the first frame of
  // waiting. Spawning can still yield nothing when no template has been picked, hence the second
  // child count below.
  if (hold->GetTransform().ChildCount() == 0) SpawnNewItem();
  const auto* input = GetScene().TryLocate<engine::input::Input>();
  if (!input || !input->GetPointerDown() || hold->GetTransform().ChildCount() == 0) return;
  // A press that works a button (the sound switch, an ad's close) is not a drop.
  if (const auto* ui = GetScene().TryLocate<engine::ui::UiSystem>(); ui && ui->ConsumedPointerThisFrame())
    return;
  AudioManager().PlayBack();
  Common::Utils::HapticUtil::Transient(DropPulseIntensity, DropPulseSharpness);
  engine::GameObject& item = hold->GetTransform().GetChild(0).GetGameObject();
  // The item leaves the launcher before the state becomes Falling, since that change switches the
  // launcher off. This also empties the hold point for the next spawn.
  item.GetTransform().SetParent(&GetTransform(), true);
  if (auto* behaviour = item.GetComponent<StackItemBehaviour>()) behaviour->SetUseGravity(true);
  SetState(StackingState::Falling);
}

void StackingMiniGameManager::CountDown() {
  const float t = GetTime().time() - _countDownStartedAt;
  // Rounding up shows 3 from the start, 2 once a full second has passed and 1 during the last
  // second.
  const auto n = static_cast<std::int32_t>(std::ceil(CountDownSeconds - t));
  if (countDownText) {
    // At n = 3 the share is 2/3 and the hue 0.33 * 1/3 = 0.11; at n = 1 the share is 0 and the hue
    // the full 0.33. The clamp covers the frame past the end, where n is 0 or less.
    const float share = std::clamp(static_cast<float>(n - 1) / CountDownSeconds, 0.0f, 1.0f);
    countDownText->SetText(std::to_string(n));
    countDownText->SetColor(engine::render::HSVToRGB(CountDownLastHue * (1 - share), 1, 1));
  }
  // Tested before the time: an item lost during the countdown lowers spawnedCount, so play resumes
  // to replace it even if the three seconds are over.
  if (spawnedCount < MaxSpawnCount()) {
    SetState(StackingState::WaitForInput);
  } else if (t > CountDownSeconds) {
    // Leaving CountingDown at once keeps the next frames from scheduling a second victory, and
    // drops reported from here on no longer cost lives.
    SetState(StackingState::Finishing);
    DelayCoroutine(FinishingSeconds, [this] {
      InvokeVictoried();
      SetState(StackingState::Finished);
    });
  }
}

void StackingMiniGameManager::SpawnNewItem() {
  engine::GameObject* hold = HoldingItemParent();
  // The template is empty until StartTitleInner has picked one; nothing is spawned or counted
  // then.
  if (!hold || !_currentPrefab.build) return;
  engine::GameObject& object =
      GetScene().Instantiate(_currentPrefab, &hold->GetTransform(), hold->GetTransform().GetPosition());
  auto* item = object.GetComponent<StackItemBehaviour>();
  if (!item)
    throw std::logic_error("stack item template " + _currentPrefab.name + " has no StackItemBehaviour");
  item->SetUseGravity(false);
  item->playArea = playArea;
  // The handlers stay with the item, so they hold references that are tested at each call instead
  // of raw pointers to a manager or item that may be gone.
  const engine::Ref<StackingMiniGameManager> self(this);
  const engine::Ref<StackItemBehaviour> ref(item);
  item->OnDropped.emplace_back([self, ref] {
    if (self && ref) self->OnItemDropped(*ref);
  });
  item->OnFell.emplace_back([self, ref] {
    if (self && ref) self->OnItemFell(*ref);
  });
  item->OnSlept.emplace_back([self, ref] {
    if (self && ref) self->OnItemSlept(*ref);
  });
  _spawnedItems.push_back(ref);
  // The held item counts already. With a target of 3, the count is 3 while the third item hangs,
  // so its landing starts the countdown.
  ++spawnedCount;
  LiftGantryOver(*item);
}

void StackingMiniGameManager::LiftGantryOver(StackItemBehaviour& held) {
  engine::GameObject* hold = HoldingItemParent();
  if (!gantry || !hold) return;
  engine::Transform& lifted = gantry->GetTransform();
  engine::Vector3 at = lifted.GetLocalPosition();
  // Remembered on the first call only; later calls find the gantry already raised and would take
  // that for its rest height.
  if (!_gantryRestHeight) _gantryRestHeight = at.y;
  float stackTop = -std::numeric_limits<float>::infinity();
  for (const auto& item : _spawnedItems) {
    // The held item would otherwise push itself upwards, and items on the floor are no part of the
    // stack. With none left the top stays at minus infinity and the lift comes out as 0.
    if (item && item.Get() != &held && !item->IsDropped()) stackTop = std::max(stackTop, TopOf(*item));
  }
  const auto* box = held.GetComponent<engine::physics::BoxCollider>();
  const float halfHeight = box ? box->GetSize().y / 2 : 0;
  // Where the hold point would be with the gantry at rest.
  const float restHoldHeight = hold->GetTransform().GetPosition().y - (at.y - *_gantryRestHeight);
  // A contact that begins while the item is held brings none when it lands, so it must not begin.
  const float lowestHold = stackTop + DefaultContactOffset() + HeldItemMargin + halfHeight;
  // The lift is measured from rest, so it can shrink as well as grow. With the rest hold height at
  // 8, a stack top of 8 and a half height of 0.5, the hold point needs 8 + 0.5 + 0.3 + 0.5 = 9.3,
  // a lift of 1.3. World heights are added to a local y, so both must use the same scale.
  at.y = *_gantryRestHeight + std::max(0.0f, lowestHold - restHoldHeight);
  lifted.SetLocalPosition(at);
}

void StackingMiniGameManager::OnItemDropped(StackItemBehaviour& item) {
  ShowPraiseBad(item.GetTransform().GetPosition());
  const StackingState now = State()->Value();
  // Before play and once the win is decided, a drop shows its effect but changes neither the count
  // nor the lives.
  if (now != StackingState::WaitForInput && now != StackingState::Falling &&
      now != StackingState::CountingDown && now != StackingState::AskingContinue)
    return;
  // The lost item must be replaced. If lives remain the state is left as it is: a countdown
  // notices the lower count itself, and a fall still ends through EndFallOf.
  --spawnedCount;
  if (LoseLife()) SetState(StackingState::AskingContinue);
}

void StackingMiniGameManager::OnItemFell(StackItemBehaviour& item) {
  EndFallOf(item);
}

void StackingMiniGameManager::EndFallOf(StackItemBehaviour& item) {
  // Only the newest item can end the fall, so an older one settling late does not cut it short.
  // Touching and then settling advances the game once, because the first report already leaves
  // Falling.
  if (_spawnedItems.empty() || _spawnedItems.back().Get() != &item ||
      State()->Value() != StackingState::Falling)
    return;
  if (spawnedCount < MaxSpawnCount()) {
    SetState(StackingState::WaitForInput);
  } else {
    _countDownStartedAt = GetTime().time();
    SetState(StackingState::CountingDown);
  }
}

void StackingMiniGameManager::OnItemSlept(StackItemBehaviour& item) {
  ShowPraiseGood(item.GetTransform().GetPosition());
  // An item that already touched what it lands on while it was held reports no new contact when it
  // comes down on it; once it has settled, it has come down all the same.
  EndFallOf(item);
}

}  // namespace Brindle::MiniGames::Stacking
