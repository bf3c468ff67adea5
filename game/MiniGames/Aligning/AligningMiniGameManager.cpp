/*
 * Builds a grid of goods with some left crooked, then turns pointer presses into right and wrong
 * taps until all are straight or the lives run out. The title phase must come first: it empties
 * the slot list, picks the grid size and fills the grid. During play a press becomes a ray, the
 * ray finds a slot, and the aligned flag of the slot's good decides the outcome. All of this moves
 * one reactive state, whose change handler switches the hearts, the confetti and the continue
 * offer, and which tells the update loop whether to read taps.
 */
#include "game/MiniGames/Aligning/AligningMiniGameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiSystem.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Common/Utils/UniqueRandomSequence.h"
#include "game/Extensions/EnumerableExtensions.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/AudioManager.h"

namespace Brindle::MiniGames::Aligning {

namespace {

constexpr float PulseIntensity = 0.85f;
constexpr float BuzzSharpness = 0.6f;
constexpr float BuzzSeconds = 0.033f;
constexpr float SecondBuzzDelay = 0.05f;
constexpr float SecondPulseDelay = 0.3f;
constexpr float ShakeSeconds = 0.1f;
constexpr float ShakeStrength = 0.2f;
constexpr int ShakeVibrato = 50;
constexpr float ShakeRandomness = 90;

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

AligningMiniGameManager::AligningMiniGameManager() = default;

const std::vector<Enums::MiniGameStateType>& AligningMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds{Enums::MiniGameStateType::Aligning};
  return kinds;
}

std::shared_ptr<engine::rx::ReactiveProperty<AligningMiniGameManager::AligningState>>
AligningMiniGameManager::WriteableState() {
  // Kept under its key after the first call. Writing through SetState is what runs OnStateChanged;
  // setting the plain state field would change nothing on screen.
  return LazyRP<AligningState>("State", AligningState::BeforeInGame,
                               [this](const AligningState& next) { OnStateChanged(next); });
}

AligningMiniGameManager::ReadOnly<AligningMiniGameManager::AligningState> AligningMiniGameManager::State() {
  return Lazy<ReadOnly<AligningState>>("ReadOnlyState",
                                       [this] { return ReadOnly<AligningState>(WriteableState()); });
}

// A slot without a good counts as straight, and an empty slot list gives true as well, so a true
// result alone does not prove that a grid was built.
bool AligningMiniGameManager::IsAligned() {
  return std::all_of(_slots.begin(), _slots.end(), [](const engine::Ref<AligningSlotBehaviour>& slot) {
    return !slot || !slot->Item() || slot->Item()->IsAligned();
  });
}

void AligningMiniGameManager::Start() {
  LosableMiniGameManagerBase::Start();
  WriteableState();
}

void AligningMiniGameManager::OnStateChanged(AligningState next) {
  state = next;
  if (confetti) confetti->SetActive(next == AligningState::Finished);
  ShowHearts(next != AligningState::BeforeInGame && next != AligningState::Finished);
  SetAskingContinue(next == AligningState::AskingContinue, /*hideDeclineButton=*/false);
}

void AligningMiniGameManager::StartTitleInner() {
  SetState(AligningState::BeforeInGame);
  Life()->SetValue(MaxLife);
  // BuildGrid appends to this list and uses its indexes, so entries of the last game must be gone
  // first.
  _slots.clear();
  if (slotsParent) {
    for (engine::Transform* child : slotsParent->GetTransform().Children())
      GetScene().Destroy(child->GetGameObject());
  }
  const std::vector<GridSize> candidates =
      AligningGrid::CandidatesFor(MiniGameParameters()->Value(), ApplicationManager().DayCount()->Value());
  _grid = Extensions::GetRandom(candidates);
  BuildGrid();
  if (animationFinger) animationFinger->SetActive(false);
}

// Leaves the slot list empty when the parent, the slot template or the goods are missing. Slots
// are stored column by column: with 3 rows, column 1, row 2 has index 1 * 3 + 2 = 5.
void AligningMiniGameManager::BuildGrid() {
  if (!slotsParent || !slotPrefab.build || itemPrefabs.empty()) return;
  engine::Transform& parent = slotsParent->GetTransform();
  const float w = slotsBoundSize.x;
  const float h = slotsBoundSize.y;
  for (std::int32_t x = 0; x < _grid.columns; ++x) {
    for (std::int32_t y = 0; y < _grid.rows; ++y) {
      engine::GameObject& slot = GetScene().Instantiate(slotPrefab, &parent);
      // Each slot sits in the middle of its cell, with the grid centred on the parent. For a width
      // of 1 and 2 columns the fractions are 1/4 and 3/4, which give x = -0.25 and 0.25.
      slot.GetTransform().SetLocalPosition(
          {Lerp(-w / 2, w / 2, static_cast<float>(2 * x + 1) / static_cast<float>(2 * _grid.columns)),
           Lerp(-h / 2, h / 2, static_cast<float>(2 * y + 1) / static_cast<float>(2 * _grid.rows)), 0});
      slot.GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
      _slots.emplace_back(slot.GetComponent<AligningSlotBehaviour>());
    }
  }
  const engine::Template kind = Extensions::GetRandom(itemPrefabs);
  const auto count = static_cast<std::int32_t>(_slots.size());
  // Rounding up leaves at least one good crooked in any grid with slots: 4 slots give 1, 6 give
  // 1.5 and so 2, 9 give 2.25 and so 3.
  const auto crookedCount = static_cast<std::int32_t>(std::ceil(CrookedShare * static_cast<float>(count)));
  // The first crookedCount entries name the crooked slots. They must be distinct, or fewer goods
  // would end up crooked than were counted.
  const Common::Utils::UniqueRandomSequence order(count);
  std::vector<bool> crooked(_slots.size(), false);
  for (std::int32_t i = 0; i < crookedCount; ++i)
    crooked[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = true;
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    if (!_slots[i]) continue;
    engine::Transform& slot = _slots[i]->GetTransform();
    engine::GameObject& good = GetScene().Instantiate(kind, &slot, slot.GetPosition(), slot.GetRotation());
    // The flag is true by default, so a crooked good has to be marked here, right after it is
    // created.
    if (auto* item = good.GetComponent<AligningItemBehaviour>()) item->SetIsAligned(!crooked[i]);
  }
}

void AligningMiniGameManager::StartInGameInner() {
  SetState(AligningState::InGame);
  if (animationFinger) animationFinger->SetActive(true);
}

void AligningMiniGameManager::FinishAfterDefeat() {
  SetState(AligningState::Finished);
}

void AligningMiniGameManager::ResumeAfterContinue() {
  SetState(AligningState::InGame);
}

void AligningMiniGameManager::Update() {
  switch (State()->Value()) {
    case AligningState::InGame:
      OnTap();
      break;
    case AligningState::AskingContinue:
      UpdateContinueOffer();
      break;
    case AligningState::BeforeInGame:
    case AligningState::Finishing:
    case AligningState::Finished:
      break;
  }
}

void AligningMiniGameManager::OnTap() {
  const auto* input = GetScene().TryLocate<engine::input::Input>();
  engine::render::Camera* camera = MiniGameCamera();
  if (!input || !input->GetPointerDown() || !camera) return;
  // A press that works a button (the sound switch) is not a tap on the goods.
  if (const auto* ui = GetScene().TryLocate<engine::ui::UiSystem>(); ui && ui->ConsumedPointerThisFrame())
    return;
  const engine::render::Ray ray = camera->ScreenPointToRay(input->PointerPosition());
  const auto hit = engine::physics::Physics::Raycast(GetScene(), ray.origin, ray.direction);
  if (!hit || !hit->HitCollider) return;
  auto* slot = hit->HitCollider->GetComponent<AligningSlotBehaviour>();
  AligningItemBehaviour* good = slot ? slot->Item() : nullptr;
  // A press that hits no slot, or a slot without a good, costs nothing and leaves the finger hint
  // showing.
  if (!good) return;
  if (animationFinger) animationFinger->SetActive(false);
  if (good->IsAligned()) {
    WrongTap(*good);
  } else {
    RightTap(*good);
  }
}

void AligningMiniGameManager::WrongTap(AligningItemBehaviour& good) {
  Common::Utils::HapticUtil::Continuous(PulseIntensity, BuzzSharpness, BuzzSeconds);
  // The first buzz lasts 0.033 s and the second starts at 0.05 s, so a pause of about 0.017 s
  // keeps them apart.
  DelayCoroutine(SecondBuzzDelay,
                 [] { Common::Utils::HapticUtil::Continuous(PulseIntensity, BuzzSharpness, BuzzSeconds); });
  if (engine::render::Camera* camera = MiniGameCamera()) {
    engine::tween::ShakePosition(camera->GetTransform(), ShakeSeconds, ShakeStrength, ShakeVibrato,
                                 ShakeRandomness, /*fadeOut=*/false);
  }
  ShowPraiseBad(good.GetTransform().GetPosition());
  // Only the loss that ends the lives leaves InGame; after any other wrong tap play goes on.
  if (LoseLife()) {
    _countDownStartedAt = GetTime().time();
    SetState(AligningState::AskingContinue);
  }
}

void AligningMiniGameManager::RightTap(AligningItemBehaviour& good) {
  AudioManager().PlayBack();
  Common::Utils::HapticUtil::Transient(PulseIntensity, 0);
  DelayCoroutine(SecondPulseDelay, [] { Common::Utils::HapticUtil::Transient(PulseIntensity, 0.3f); });
  // Has to come before the IsAligned check, which reads the flag this sets. Another tap on the
  // same good counts as wrong from here on.
  good.Align();
  ShowPraiseGood(good.GetTransform().GetPosition());
  if (!IsAligned()) return;
  // Taps are no longer read in Finishing, so no life can be lost between the last good and the
  // victory call half a second later.
  SetState(AligningState::Finishing);
  DelayCoroutine(FinishingSeconds, [this] {
    InvokeVictoried();
    SetState(AligningState::Finished);
  });
}

}  // namespace Brindle::MiniGames::Aligning
