/*
 * Runs a round of pairing goods, from the timed drops to the victory. The title step clears the
 * last round and schedules two drops of each chosen kind; during play, Update turns the pointer
 * into pick, drag and release, then snaps goods that the slots' triggers have taken. Each snap
 * schedules a delayed check, which collects a pair or throws back the good snapped last. The round
 * ends when the list of goods is empty and the count of pending drops is zero, so both must be
 * kept in step with what lies in the tray.
 */
#include "game/MiniGames/Matching/MatchingMiniGameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiSystem.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Constants/CustomLayers.h"
#include "game/Extensions/EnumerableExtensions.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/AudioManager.h"

namespace Brindle::MiniGames::Matching {

namespace {

constexpr std::int32_t LeastKinds = 4;
constexpr float DropPulseLeast = 0.25f;
constexpr float DropPulseMost = 0.75f;
constexpr float PulseIntensity = 0.85f;
constexpr float MergeSeconds = 0.2f;
constexpr float FountainPulseDelay = 0.05f;
constexpr float SeparatorBounceSeconds = 0.1f;
constexpr float SinkSeconds = 0.3f;
constexpr float SinkDepth = 3;
constexpr float SeparatorWide = 2;
constexpr float SeparatorNarrow = 0.05f;

// Appends one bounce step that changes only x; y and z are read when the sequence is built, not
// when the step plays. Without a separator the step is left out and the rest of the sequence
// closes up.
void ScaleSeparatorX(engine::tween::Sequence& sequence, engine::GameObject* separator, float x) {
  if (!separator) return;
  engine::Transform& transform = separator->GetTransform();
  engine::Vector3 target = transform.GetLocalScale();
  target.x = x;
  sequence.Append(engine::tween::Scale(transform, target, SeparatorBounceSeconds)
                      .SetEase(engine::tween::Ease::OutBounce));
}

}  // namespace

MatchingMiniGameManager::MatchingMiniGameManager() = default;

const std::vector<Enums::MiniGameStateType>& MatchingMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds{Enums::MiniGameStateType::Matching};
  return kinds;
}

MiniGameManagerBase::ReadOnly<std::int32_t> MatchingMiniGameManager::StarCount() {
  return LazyRORP<std::int32_t>("StarCount", 3);
}

// The callback keeps the public copy and the hint in step with the property. Writing to the copy
// directly changes neither, so transitions go through SetState.
std::shared_ptr<engine::rx::ReactiveProperty<MatchingMiniGameManager::CatchingState>>
MatchingMiniGameManager::WriteableState() {
  return LazyRP<CatchingState>("State", CatchingState::BeforeInGame, [this](const CatchingState& next) {
    state = next;
    if (hint) hint->SetActive(next == CatchingState::InGame);
  });
}

MatchingMiniGameManager::ReadOnly<MatchingMiniGameManager::CatchingState> MatchingMiniGameManager::State() {
  return Lazy<ReadOnly<CatchingState>>("ReadOnlyState",
                                       [this] { return ReadOnly<CatchingState>(WriteableState()); });
}

// Day 10 gives 3 + 4 = 7 kinds, and the cap of 20 is reached at day 256. A negative day counts as
// 0 and gives 4.
std::int32_t MatchingMiniGameManager::KindCountFor(std::int32_t dayCount) {
  const auto root =
      static_cast<std::int32_t>(std::floor(std::sqrt(static_cast<double>(std::max(dayCount, 0)))));
  return std::min(root + LeastKinds, MostKinds);
}

// Falls back to the manager's own position when no spawn position is set. The three draws are
// separate statements so that x, y and z take them in a fixed order.
engine::Vector3 MatchingMiniGameManager::RandomPosition() const {
  const engine::Vector3 center =
      spawnPosition ? spawnPosition->GetTransform().GetPosition() : GetTransform().GetPosition();
  const float a = engine::Random::Range(-DropSpread, DropSpread);
  const float b = engine::Random::Range(-DropSpread, DropSpread);
  const float c = engine::Random::Range(-DropSpread, DropSpread);
  return center + engine::Vector3(a, b, c);
}

void MatchingMiniGameManager::Start() {
  MiniGameManagerBase::Start();
  WriteableState();
}

void MatchingMiniGameManager::StartTitleInner() {
  SetState(CatchingState::BeforeInGame);
  // Drops still pending from the last game would land in this one and leave a kind unpaired.
  for (engine::RoutineHandle& drop : _pendingDrops) drop.Stop();
  _pendingDrops.clear();
  // Stopped drops never reach their own decrement, so the count is reset by hand.
  _dropsLeft = 0;
  holdingItem = nullptr;
  for (const auto& good : spawnedItems) {
    if (good) GetScene().Destroy(good->GetGameObject());
  }
  spawnedItems.clear();
  if (leftSlot) leftSlot->item = nullptr;
  if (rightSlot) rightSlot->item = nullptr;
  _lastSnapped = nullptr;

  std::vector<engine::Template> kinds = Extensions::Randomize(itemPrefabs);
  // Taking the front of the shuffled list picks each template entry at most once; a short list
  // limits the number of kinds.
  const auto count = std::min<std::size_t>(
      kinds.size(), static_cast<std::size_t>(KindCountFor(ApplicationManager().DayCount()->Value())));
  for (std::size_t k = 0; k < count; ++k) {
    // Both goods of a kind fall one after the other. At an interval of 0.1 s, kind 0 drops at 0.1
    // and 0.2 s, kind 1 at 0.3 and 0.4 s.
    ScheduleDrop(kinds[k], static_cast<float>(2 * k + 1) * spawnInterval);
    ScheduleDrop(kinds[k], static_cast<float>(2 * k + 2) * spawnInterval);
  }
}

// The count rises when the drop is scheduled, not when it lands, so an empty tray with goods still
// to come does not pass for a finished one.
void MatchingMiniGameManager::ScheduleDrop(const engine::Template& kind, float delay) {
  ++_dropsLeft;
  _pendingDrops.push_back(DelayCoroutine(delay, [this, kind] { Drop(kind); }));
}

void MatchingMiniGameManager::Drop(const engine::Template& kind) {
  --_dropsLeft;
  if (!spawnPosition) return;
  // Draws in statements of their own, as the order of a call's arguments differs between compilers
  // (here the order seeded runs have always had: the turn before the place, sharpness first).
  const engine::Quaternion rotation = engine::Random::Source().Rotation();
  const engine::Vector3 position = RandomPosition();
  engine::GameObject& object =
      GetScene().Instantiate(kind, &spawnPosition->GetTransform(), position, rotation);
  // Only objects with the behaviour join the list, which the win test, the fall check and the
  // title reset all work from.
  if (auto* good = object.GetComponent<MatchingItemBehaviour>()) spawnedItems.emplace_back(good);
  const float sharpness = engine::Random::Range(DropPulseLeast, DropPulseMost);
  const float intensity = engine::Random::Range(DropPulseLeast, DropPulseMost);
  Common::Utils::HapticUtil::Transient(intensity, sharpness);
}

void MatchingMiniGameManager::StartInGameInner() {
  _startedAt = GetTime().time();
  SetState(CatchingState::InGame);
}

void MatchingMiniGameManager::Update() {
  if (State()->Value() != CatchingState::InGame) return;
  const auto* input = GetScene().TryLocate<engine::input::Input>();
  if (input) {
    // Picking comes before dragging, so a good is pulled in the very frame it is pressed, and
    // release comes last.
    Pick(*input);
    if (input->GetPointer() && holdingItem) Drag();
    if (input->GetPointerUp() && holdingItem) Release();
  }
  SnapArrivals();
  // Every drop must have landed and been collected: an early start with an empty tray wins nothing.
  if (spawnedItems.empty() && _dropsLeft == 0 && GetTime().time() - _startedAt > LeastPlaySeconds) {
    // Leaving InGame here makes the next Update return at its first line, so the victory is
    // scheduled once.
    SetState(CatchingState::Finishing);
    DelayCoroutine(FinishingSeconds, [this] {
      InvokeVictoried();
      SetState(CatchingState::Finished);
    });
  }
}

void MatchingMiniGameManager::FixedUpdate() {
  // A good lost off the table would leave its kind unpaired and the game unwinnable: it drops back
  // over the tray.
  if (!spawnPosition) return;
  const engine::Vector3 dropAt = spawnPosition->GetTransform().GetPosition();
  // With the manager at height 0, a good at -2.5 is brought back and one at -1.5 is left alone.
  const float lowest = GetTransform().GetPosition().y - FallenGoodDepth;
  for (const auto& good : spawnedItems) {
    engine::physics::Rigidbody* body = good ? good->Rigidbody() : nullptr;
    if (!body || body->GetPosition().y > lowest) continue;
    // Clears the speed gained in the fall, so the good does not carry it into the new drop.
    body->SetVelocity({0, 0, 0});
    body->MovePosition(dropAt);
  }
}

std::optional<engine::physics::RaycastHit> MatchingMiniGameManager::PointerHit(bool goodsToo) {
  engine::render::Camera* camera = MiniGameCamera();
  const auto* input = GetScene().TryLocate<engine::input::Input>();
  if (!camera || !input) return std::nullopt;
  const engine::render::Ray ray = camera->ScreenPointToRay(input->PointerPosition());
  std::uint32_t layers = engine::physics::PhysicsWorld::AllLayers;
  // Clears the single bit of the goods' layer and leaves the other layers in the mask.
  if (!goodsToo) layers &= ~(1u << static_cast<std::uint32_t>(Constants::CustomLayers::FirstIndex));
  return engine::physics::Physics::Raycast(GetScene(), ray.origin, ray.direction,
                                           std::numeric_limits<float>::infinity(), layers);
}

void MatchingMiniGameManager::Pick(const engine::input::Input& input) {
  if (!input.GetPointerDown() || holdingItem) return;
  if (const auto* ui = GetScene().TryLocate<engine::ui::UiSystem>(); ui && ui->ConsumedPointerThisFrame())
    return;
  const auto hit = PointerHit(true);
  if (!hit || !hit->HitCollider) return;
  // The good is found through the body the collider belongs to, so a hit on a child collider still
  // leads to it.
  engine::physics::Rigidbody* body = hit->HitCollider->GetAttachedRigidbody();
  auto* good = body ? body->GetComponent<MatchingItemBehaviour>() : nullptr;
  if (!good) return;
  good->IsHolding()->SetValue(true);
  // A snapped good can be taken out again.
  good->IsSnapped()->SetValue(false);
  holdingItem = good;
}

void MatchingMiniGameManager::Drag() {
  // The ray looks past the goods, at the tray under the finger: the held good itself is no target.
  const auto hit = PointerHit(false);
  if (!hit || !spawnPosition) return;
  // Only x and z follow the finger. When the ray hits nothing this line is not reached, and the
  // good lets its unrenewed pull lapse.
  holdingItem->AttractTo({hit->Point.x, spawnPosition->GetTransform().GetPosition().y, hit->Point.z});
}

// Needs a held good, which Update checks. The pull is not cancelled here: it ends because Drag no
// longer renews it.
void MatchingMiniGameManager::Release() {
  holdingItem->IsHolding()->SetValue(false);
  holdingItem = nullptr;
}

// Snaps at most one good per frame, the left slot first, so that there is a clear last one for
// Check to judge by.
void MatchingMiniGameManager::SnapArrivals() {
  for (MatchingSlotBehaviour* slot : {leftSlot.Get(), rightSlot.Get()}) {
    MatchingItemBehaviour* good = slot ? slot->Item() : nullptr;
    if (!good || good->IsPurging || good->IsSnapped()->Value()) continue;
    good->SnapTo(*slot);
    _lastSnapped = slot;
    // The slot keeps the good it snapped for the check, by hand: a kinematic good switched in place
    // need not be reported entering the trigger again.
    slot->item = good;
    // The Ref is tested after the wait, so a slot destroyed meanwhile is skipped.
    const engine::Ref<MatchingSlotBehaviour> snapped(slot);
    DelayCoroutine(CheckDelay, [this, snapped] {
      if (snapped) Check(*snapped);
    });
    return;
  }
}

void MatchingMiniGameManager::Check(MatchingSlotBehaviour& snapped) {
  if (!leftSlot || !rightSlot || !leftSlot->Item() || !rightSlot->Item()) return;
  // When the other slot snapped since, its own check decides, and a mismatch throws back its good.
  if (_lastSnapped.Get() != &snapped) return;
  const engine::Vector3 at = snapped.GetTransform().GetPosition();
  if (leftSlot->Item()->Name() == rightSlot->Item()->Name()) {
    ShowPraiseGood(at);
    CollectPair();
    return;
  }
  ShowPraiseBad(at);
  MatchingItemBehaviour* thrown = snapped.Item();
  // The finger may still hold the good that was just snapped; it must let go, or Drag would pull
  // against the throw.
  if (thrown == holdingItem.Get()) holdingItem = nullptr;
  if (spawnPosition) thrown->Purge(spawnPosition->GetTransform());
  // Emptied by hand, as the slot's exit handler ignores a good that is still snapped.
  snapped.item = nullptr;
}

// Takes the good off the list the win test reads, along with entries whose object is already gone.
void MatchingMiniGameManager::Forget(MatchingItemBehaviour& good) {
  // A good under the finger when it is collected leaves the hand too.
  if (holdingItem.Get() == &good) holdingItem = nullptr;
  std::erase_if(spawnedItems, [&good](const engine::Ref<MatchingItemBehaviour>& item) {
    return !item || item.Get() == &good;
  });
}

// Both slots must be filled, which Check has made sure of. They are emptied at once, so new goods
// can be taken while the old pair is still being animated.
void MatchingMiniGameManager::CollectPair() {
  MatchingItemBehaviour& a = *leftSlot->Item();
  MatchingItemBehaviour& b = *rightSlot->Item();
  leftSlot->item = nullptr;
  rightSlot->item = nullptr;
  engine::Transform& ta = a.GetTransform();
  engine::Transform& tb = b.GetTransform();
  // Read before Collect, which destroys the behaviour holding the correction. The target is local
  // to the slot: a correction of (0, 1, 0) gives (0, -2.5, 0).
  const engine::Vector3 sinkA = a.positionCorrection / 2.0f + engine::Vector3(0, -SinkDepth, 0);
  const engine::Vector3 sinkB = b.positionCorrection / 2.0f + engine::Vector3(0, -SinkDepth, 0);
  Forget(a);
  Forget(b);
  // Collect leaves the objects alive for 3 s, while the steps below take about 0.7 s (0.2 + 0.1 +
  // 0.3 + 0.1), so the transforms outlast the sequence.
  a.Collect();
  b.Collect();
  const engine::Vector3 middle = (ta.GetPosition() + tb.GetPosition()) / 2.0f;
  std::vector<engine::Ref<engine::render::ParticleSystem>> emitters = fountains;
  engine::tween::Sequence sequence = engine::tween::Sequence::Create(GetScene());
  sequence.AppendCallback([] {
    AudioManager().PlayScanning();
    Common::Utils::HapticUtil::Transient(PulseIntensity, 0.3f);
  });
  sequence.Append(engine::tween::Move(ta, middle, MergeSeconds));
  sequence.Join(engine::tween::Move(tb, middle, MergeSeconds));
  // The fountains run only for the separator's widening, 0.1 s, before the next callback stops
  // them.
  sequence.AppendCallback([this, emitters] {
    for (const auto& fountain : emitters) {
      if (fountain) fountain->Play();
    }
    DelayCoroutine(FountainPulseDelay, [] { Common::Utils::HapticUtil::Transient(PulseIntensity, 1); });
  });
  ScaleSeparatorX(sequence, slotSeparator.Get(), SeparatorWide);
  sequence.AppendCallback([emitters] {
    for (const auto& fountain : emitters) {
      if (fountain) fountain->Stop();
    }
  });
  // The sinking and shrinking of both goods share one 0.3 s step; the separator narrows only after
  // it.
  sequence.Append(engine::tween::LocalMove(ta, sinkA, SinkSeconds));
  sequence.Join(engine::tween::LocalMove(tb, sinkB, SinkSeconds));
  sequence.Join(engine::tween::Scale(ta, 0.0f, SinkSeconds));
  sequence.Join(engine::tween::Scale(tb, 0.0f, SinkSeconds));
  ScaleSeparatorX(sequence, slotSeparator.Get(), SeparatorNarrow);
}

}  // namespace Brindle::MiniGames::Matching
