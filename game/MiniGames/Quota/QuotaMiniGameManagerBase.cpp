/*
 * Runs the quota game as a state machine whose side effects all sit in OnStateChanged. Each frame,
 * Update spawns goods when due, settles strays as lost and passes input to the derived manager, as
 * far as the state allows. Goods end through CountArrival or CountLoss, and the settled flag lets
 * each be counted once. Reaching the quota leads through Finishing to victory, while losing the
 * last life leads to the continue offer.
 */
#include "game/MiniGames/Quota/QuotaMiniGameManagerBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/Managers/ApplicationManager.h"

namespace Brindle::MiniGames::Quota {

QuotaMiniGameManagerBase::QuotaMiniGameManagerBase(std::int32_t quotaBase, bool firstSpawnAtOnce)
    : _quotaBase(quotaBase), _firstSpawnAtOnce(firstSpawnAtOnce) {}

std::shared_ptr<engine::rx::ReactiveProperty<QuotaState>> QuotaMiniGameManagerBase::WriteableState() {
  return LazyRP<QuotaState>("State", QuotaState::BeforeInGame,
                            [this](const QuotaState& next) { OnStateChanged(next); });
}

QuotaMiniGameManagerBase::ReadOnly<QuotaState> QuotaMiniGameManagerBase::State() {
  return Lazy<ReadOnly<QuotaState>>("ReadOnlyState",
                                    [this] { return ReadOnly<QuotaState>(WriteableState()); });
}

std::int32_t QuotaMiniGameManagerBase::QuotaFor(std::int32_t dayCount, std::int32_t quotaBase) {
  // Negative days count as 0, which keeps the root defined. Day 10 with quotaBase 3 gives 3 + 3 =
  // 6; day 400 gives 20 + 3, capped at 20.
  const auto root =
      static_cast<std::int32_t>(std::floor(std::sqrt(static_cast<double>(std::max(dayCount, 0)))));
  return std::min(root + quotaBase, MostQuota);
}

void QuotaMiniGameManagerBase::Start() {
  LosableMiniGameManagerBase::Start();
  WriteableState();
}

void QuotaMiniGameManagerBase::OnStateChanged(QuotaState next) {
  // Copied first, because LineRuns reads it for the conveyors below.
  state = next;
  if (hintText) hintText->SetEnabled(next == QuotaState::InGame);
  ShowHearts(next != QuotaState::BeforeInGame && next != QuotaState::Finished);
  SetAskingContinue(next == QuotaState::AskingContinue, /*hideDeclineButton=*/false);
  // The line stands still outside play, so nothing arrives during the offer or after the result.
  for (const auto& conveyor : mainConveyors) {
    if (conveyor) conveyor->conveyorOn = LineRuns();
  }
}

bool QuotaMiniGameManagerBase::LineRuns() const {
  return state == QuotaState::InGame || state == QuotaState::Finishing;
}

void QuotaMiniGameManagerBase::StartTitleInner() {
  // The state changes before the goods go, so the line is already stopped while they are
  // destroyed.
  SetState(QuotaState::BeforeInGame);
  for (const Spawned& spawned : _spawnedItems) {
    if (spawned.item) GetScene().Destroy(*spawned.item);
  }
  _spawnedItems.clear();
  Life()->SetValue(MaxLife);
  spawnedCount = 0;
  correctCount = 0;
  quota = QuotaFor(ApplicationManager().DayCount()->Value(), _quotaBase);
  ResetTitle();
}

void QuotaMiniGameManagerBase::StartInGameInner() {
  SetState(QuotaState::InGame);
  // At once even when the game clock has not yet passed one interval.
  if (_firstSpawnAtOnce) _lastSpawned = -std::numeric_limits<float>::infinity();
}

void QuotaMiniGameManagerBase::FinishAfterDefeat() {
  SetState(QuotaState::Finished);
}

// Only the state changes here: the quota, the counts and the goods on the line carry over.
void QuotaMiniGameManagerBase::ResumeAfterContinue() {
  SetState(QuotaState::InGame);
}

void QuotaMiniGameManagerBase::Update() {
  switch (State()->Value()) {
    case QuotaState::InGame:
      SpawnWhenDue();
      LoseStrayItems();
      UpdatePlayInput();
      break;
    // No spawning here, but goods still on the line keep being watched and the player can still
    // act.
    case QuotaState::Finishing:
      LoseStrayItems();
      UpdatePlayInput();
      break;
    case QuotaState::AskingContinue:
      UpdateContinueOffer();
      break;
    case QuotaState::BeforeInGame:
    case QuotaState::Finished:
      break;
  }
}

void QuotaMiniGameManagerBase::SpawnWhenDue() {
  const float now = GetTime().time();
  // A loss lowers spawnedCount, which makes room for a replacement: with quota 5, five spawned and
  // one lost leaves 4, so one more comes.
  if (now - _lastSpawned <= spawnInterval || spawnedCount >= quota) return;
  engine::GameObject& item = SpawnItem();
  _spawnedItems.push_back({engine::Ref(&item)});
  ++spawnedCount;
  _lastSpawned = now;
}

void QuotaMiniGameManagerBase::LoseStrayItems() {
  const float step = GetTime().deltaTime();
  const engine::Vector3 size = playArea.Size();
  // An area without extent on some axis counts as unset; then only arrivalTimeout can make a good
  // stray.
  const bool bounded = size.x > 0 && size.y > 0 && size.z > 0;
  // By index: a loss can end in the offer, but never spawns.
  for (std::size_t i = 0; i < _spawnedItems.size(); ++i) {
    Spawned& spawned = _spawnedItems[i];
    if (!spawned.item || spawned.settled) continue;
    // Grows only in frames of play or finishing, so waiting on the continue offer does not use up
    // a good's time.
    spawned.travelled += step;
    const engine::Vector3 at = spawned.item->GetTransform().GetPosition();
    const bool outside = bounded && (glm::any(glm::lessThan(at, playArea.min)) ||
                                     glm::any(glm::greaterThan(at, playArea.max)));
    if (!outside && spawned.travelled <= arrivalTimeout) continue;
    engine::GameObject& item = *spawned.item;
    // Counted before it is destroyed, because CountLoss looks the good up and places the praise at
    // its position.
    CountLoss(item);
    GetScene().Destroy(item);
  }
}

QuotaMiniGameManagerBase::Spawned* QuotaMiniGameManagerBase::Find(const engine::GameObject& item) {
  for (Spawned& spawned : _spawnedItems) {
    if (spawned.item.Get() == &item) return &spawned;
  }
  return nullptr;
}

bool QuotaMiniGameManagerBase::IsSettled(const engine::GameObject& item) const {
  for (const Spawned& spawned : _spawnedItems) {
    if (spawned.item.Get() == &item) return spawned.settled;
  }
  // An unknown good counts as settled, so callers leave it alone.
  return true;
}

bool QuotaMiniGameManagerBase::CountArrival(engine::GameObject& item) {
  Spawned* spawned = Find(item);
  if (!spawned || spawned->settled || !LineRuns()) return false;
  spawned->settled = true;
  ++correctCount;
  // The state test keeps the finish from being scheduled twice.
  if (state == QuotaState::InGame && correctCount == quota) {
    SetState(QuotaState::Finishing);
    DelayCoroutine(FinishingSeconds, [this] {
      InvokeVictoried();
      SetState(QuotaState::Finished);
    });
  }
  return true;
}

bool QuotaMiniGameManagerBase::CountLoss(engine::GameObject& item) {
  Spawned* spawned = Find(item);
  if (!spawned || spawned->settled) return false;
  spawned->settled = true;
  // Replaced by a new one.
  --spawnedCount;
  ShowPraiseBad(item.GetTransform().GetPosition());
  // The state is tested first, so losses during finishing or after the offer has opened in the
  // same pass take no life.
  if (state == QuotaState::InGame && LoseLife()) SetState(QuotaState::AskingContinue);
  return true;
}

std::vector<engine::GameObject*> QuotaMiniGameManagerBase::SpawnedItems() const {
  std::vector<engine::GameObject*> items;
  for (const Spawned& spawned : _spawnedItems) {
    if (spawned.item) items.push_back(spawned.item.Get());
  }
  return items;
}

}  // namespace Brindle::MiniGames::Quota
