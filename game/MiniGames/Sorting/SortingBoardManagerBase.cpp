/*
 * Runs the board on two things: the object tree, where a good's parent says which slot or hand
 * holds it, and a reactive state that gates input. StartTitleInner deals a layout,
 * StartInGameInner opens it to taps, and Update passes what a tap hits to OnTap. OnTap reparents
 * goods at once while tweens catch up, then UpdateSorted recomputes the per-box flags that
 * SortedCount and AllSorted derive from. A solved board passes through BeforeFinishing and
 * Finishing to Finished, where victory is reported once per game.
 */
#include "game/MiniGames/Sorting/SortingBoardManagerBase.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/rx/CombineLatest.h"
#include "engine/tween/TransformTweens.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Common/Utils/UniqueRandomSequence.h"
#include "game/Extensions/EnumerableExtensions.h"
#include "game/Managers/AudioManager.h"

namespace Brindle::MiniGames::Sorting {

namespace {

using engine::GameObject;

constexpr float PulseIntensity = 0.85f;
constexpr float PickPulseSharpness = 0;
constexpr float LandingPulseSharpness = 0.3f;
// Jump heights: into a tapped slot, into a box's first free slot, and a swapped good back to the hand
// (its arc bends downwards).
constexpr float SlotJumpHeight = 2;
constexpr float BoxJumpHeight = 1;
constexpr float SwapJumpHeight = -2;

bool StartsWith(const GameObject& object, std::string_view prefix) {
  return std::string_view(object.GetName()).starts_with(prefix);
}

std::size_t ChildCount(const GameObject& object) {
  return object.GetTransform().ChildCount();
}

GameObject& FirstChild(const GameObject& object) {
  return object.GetTransform().GetChild(0).GetGameObject();
}

}  // namespace

SortingBoardManagerBase::SortingBoardManagerBase(std::size_t slotsPerBox, PraisePlace praisePlace)
    : _slotsPerBox(slotsPerBox), _praisePlace(praisePlace) {
  // The flags exist from construction on, so Start, SortedCount and IsSorted can index all four
  // before a layout is dealt.
  for (std::size_t i = 0; i < BoxCount; ++i) {
    _sorted.push_back(AddDisposable(std::make_shared<engine::rx::ReactiveProperty<bool>>(false)));
  }
}

std::shared_ptr<engine::rx::ReactiveProperty<SortingBoardManagerBase::SortingState>>
SortingBoardManagerBase::WriteableState() {
  return LazyRP<SortingState>("WriteableState", SortingState::BeforeInGame,
                              [this](const SortingState& state) {
                                // Confetti shows in Finished alone, and goes again when
                                // StartTitleInner sets BeforeInGame.
                                if (confetti) confetti->SetActive(state == SortingState::Finished);
                              });
}

SortingBoardManagerBase::ReadOnly<SortingBoardManagerBase::SortingState> SortingBoardManagerBase::State() {
  return Lazy<ReadOnly<SortingState>>("State", [this] { return ReadOnly<SortingState>(WriteableState()); });
}

const std::vector<std::vector<engine::Ref<GameObject>>>& SortingBoardManagerBase::AllSlots() {
  // The slots are gathered on the first call and kept, so slots added to a box later go unnoticed.
  // Goods are children of the slots and may move freely.
  return *Lazy<std::shared_ptr<const std::vector<std::vector<engine::Ref<GameObject>>>>>("AllSlots", [this] {
    auto all = std::make_shared<std::vector<std::vector<engine::Ref<GameObject>>>>();
    for (const auto& box : boxes) {
      std::vector<engine::Ref<GameObject>> slots;
      for (const engine::Transform* slot : box->GetTransform().Children())
        slots.emplace_back(&slot->GetGameObject());
      all->push_back(std::move(slots));
    }
    return std::shared_ptr<const std::vector<std::vector<engine::Ref<GameObject>>>>(all);
  });
}

SortingBoardManagerBase::ReadOnly<std::int32_t> SortingBoardManagerBase::SortedCount() {
  return LazyRORPFrom<std::int32_t>("SortedCount", [this] {
    // Takes exactly four sources, to match BoxCount. Each true flag adds 1, so true, false, true,
    // false gives 2.
    return engine::rx::CombineLatest(
        _sorted[0]->AsObservable(), _sorted[1]->AsObservable(), _sorted[2]->AsObservable(),
        _sorted[3]->AsObservable(),
        [](bool a, bool b, bool c, bool d) { return std::int32_t{a + b + c + d}; });
  });
}

SortingBoardManagerBase::ReadOnly<bool> SortingBoardManagerBase::AllSorted() {
  return LazyRORPFrom<bool>("AllSorted", [this] {
    // Four cannot occur: there are goods for only three full boxes, so three sorted boxes also
    // mean that the hand is empty.
    return SortedCount()->AsObservable().Select(
        [](std::int32_t count) { return count == static_cast<std::int32_t>(KindCount); });
  });
}

SortingBoardManagerBase::ReadOnly<std::int32_t> SortingBoardManagerBase::StarCount() {
  return LazyRORP<std::int32_t>("StarCount", 3);
}

// Stops a wrongly set up scene with an exception at Start. The slot counts must be exact because
// slot numbers are turned into box and slot by division.
void SortingBoardManagerBase::CheckAuthoring() const {
  const std::string name = GetGameObject().GetName();
  if (itemPrefabs.size() < KindCount) throw std::logic_error(name + " needs at least three goods templates.");
  if (boxes.size() != BoxCount) throw std::logic_error(name + " needs exactly four boxes.");
  if (checkMarks.size() < boxes.size()) throw std::logic_error(name + " needs a check mark per box.");
  if (!holdingTransform) throw std::logic_error(name + " needs a hand to hold goods.");
  for (const auto& box : boxes) {
    if (!box || ChildCount(*box) != _slotsPerBox)
      throw std::logic_error(name + " needs " + std::to_string(_slotsPerBox) + " slots in every box.");
  }
}

void SortingBoardManagerBase::Start() {
  CheckAuthoring();
  MiniGameManagerBase::Start();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    AddDisposable(_sorted[i]->Subscribe([mark = checkMarks[i]](bool sorted) {
      if (mark) mark->SetActive(sorted);
    }));
  }
  // Creates the state property now if nothing has asked for it yet, so the confetti is tied to it
  // from the start.
  WriteableState();
}

void SortingBoardManagerBase::ClearBoard() {
  // Goods are collected first because unparenting them changes the child lists being walked.
  std::vector<GameObject*> goods;
  for (const auto& slots : AllSlots()) {
    for (const auto& slot : slots) {
      for (const engine::Transform* child : slot->GetTransform().Children())
        goods.push_back(&child->GetGameObject());
    }
  }
  // A good still in the hand belongs to the old layout too.
  for (const engine::Transform* child : holdingTransform->GetTransform().Children())
    goods.push_back(&child->GetGameObject());
  for (GameObject* good : goods) {
    // Out of its slot at once: removal waits for the end of the frame, the new layout does not.
    good->GetTransform().SetParent(nullptr);
    good->SetActive(false);
    GetScene().Destroy(*good);
  }
}

// Shuffles all slot numbers, keeps one per good and redraws everything if a kind landed in a
// single box. With three slots per box, nine of twelve numbers are kept, and the first three
// belong to the first kind: 4, 3, 5 all divide to box 1, so that draw is rejected, while 4, 3, 6
// passes for this kind. The numbers left over are the empty slots.
std::vector<std::int32_t> SortingBoardManagerBase::DrawPlacement() const {
  std::int32_t slotCount = 0;
  for (const auto& box : boxes) slotCount += static_cast<std::int32_t>(ChildCount(*box));
  const auto perBox = static_cast<std::int32_t>(_slotsPerBox);
  const std::size_t goodsCount = KindCount * _slotsPerBox;
  while (true) {
    const Common::Utils::UniqueRandomSequence order(slotCount);
    const std::vector<std::int32_t> kept(order.begin(),
                                         order.begin() + static_cast<std::ptrdiff_t>(goodsCount));
    bool gathered = false;
    for (std::size_t group = 0; group < KindCount && !gathered; ++group) {
      const auto first = kept.begin() + static_cast<std::ptrdiff_t>(group * _slotsPerBox);
      const std::int32_t box = *first / perBox;
      gathered = std::all_of(first, first + perBox, [&](std::int32_t v) { return v / perBox == box; });
    }
    if (!gathered) return kept;
  }
}

// The state goes back first, so Update takes no taps for the new layout yet. UpdateSorted has to
// follow the dealing, because until then the flags and check marks still describe the old board.
void SortingBoardManagerBase::StartTitleInner() {
  WriteableState()->SetValue(SortingState::BeforeInGame);
  _victoried = false;
  // A switch still pending from the last game must not finish this one.
  _finishingSwitch.Stop();
  ClearBoard();

  const std::vector<engine::Template> kinds = Extensions::GetRandom(itemPrefabs, KindCount);
  const std::vector<std::int32_t> placement = DrawPlacement();
  const auto perBox = static_cast<std::int32_t>(_slotsPerBox);
  for (std::size_t k = 0; k < placement.size(); ++k) {
    // With three slots per box, v = 7 is slot 1 of box 2, and k = 4 is a good of kind 1, all
    // counted from zero.
    const std::int32_t v = placement[k];
    GameObject& slot =
        *AllSlots().at(static_cast<std::size_t>(v / perBox)).at(static_cast<std::size_t>(v % perBox));
    engine::Transform& place = slot.GetTransform();
    GetScene().Instantiate(kinds[k / _slotsPerBox], &place, place.GetPosition(), place.GetRotation());
  }
  UpdateSorted();
  if (animationFinger) animationFinger->SetActive(false);
}

void SortingBoardManagerBase::StartInGameInner() {
  WriteableState()->SetValue(SortingState::WaitForInput);
  if (!animationFinger) return;
  // The finger points at a good, so the first tap it shows picks one up.
  for (const auto& slots : AllSlots()) {
    const auto filled =
        std::find_if(slots.begin(), slots.end(), [](const auto& slot) { return ChildCount(*slot) == 1; });
    if (filled == slots.end()) continue;
    animationFinger->GetTransform().SetPosition((*filled)->GetTransform().GetPosition());
    break;
  }
  animationFinger->SetActive(true);
}

// Only WaitForInput reads taps, so a solved board can't be undone during the finishing delay.
// Finished is set before the victory is raised, so its listeners already find the final state.
void SortingBoardManagerBase::Update() {
  switch (State()->Value()) {
    case SortingState::WaitForInput: {
      const auto& input = GetScene().Locate<engine::input::Input>();
      engine::render::Camera* camera = MiniGameCamera();
      if (!input.GetPointerDown() || !camera) return;
      const engine::render::Ray ray = camera->ScreenPointToRay(input.PointerPosition());
      const auto hit = engine::physics::Physics::Raycast(
          GetScene(), ray.origin, ray.direction, std::numeric_limits<float>::infinity(), tapLayerMask);
      if (hit && hit->HitCollider) OnTap(hit->HitCollider->GetGameObject());
      return;
    }
    case SortingState::Finishing:
      WriteableState()->SetValue(SortingState::Finished);
      if (!_victoried) {
        _victoried = true;
        InvokeVictoried();
      }
      return;
    default:
      return;
  }
}

void SortingBoardManagerBase::PlayMoveFeedback(bool withLandingPulse) {
  AudioManager().PlayBack();
  Common::Utils::HapticUtil::Transient(PulseIntensity, PickPulseSharpness);
  if (withLandingPulse) {
    DelayCoroutine(MoveTime,
                   [] { Common::Utils::HapticUtil::Transient(PulseIntensity, LandingPulseSharpness); });
  }
}

// The parent changes at once and the tween only moves the good afterwards, so UpdateSorted counts
// it in its slot before it arrives. The hand must not be empty.
GameObject& SortingBoardManagerBase::PutDown(GameObject& slot, float jumpHeight) {
  GameObject& held = FirstChild(*holdingTransform);
  held.GetTransform().SetParent(&slot.GetTransform());
  engine::tween::Jump(held.GetTransform(), slot.GetTransform().GetPosition(), jumpHeight, 1, MoveTime);
  return held;
}

// With an empty hand, only a filled slot reacts. With a good in hand, a slot takes it, swapping if
// filled, and a box passes it to its first free slot; a full box does nothing.
void SortingBoardManagerBase::OnTap(GameObject& hit) {
  engine::Transform& hand = holdingTransform->GetTransform();
  const bool holding = hand.ChildCount() > 0;
  engine::Ref<GameObject> putDown;
  if (!holding) {
    if (StartsWith(hit, "Slot") && ChildCount(hit) == 1) {
      PlayMoveFeedback(false);
      GameObject& good = FirstChild(hit);
      good.GetTransform().SetParent(&hand);
      engine::tween::Move(good.GetTransform(), hand.GetPosition(), MoveTime);
      if (animationFinger) animationFinger->SetActive(false);
    }
  } else if (StartsWith(hit, "Slot")) {
    if (ChildCount(hit) == 1) {
      // The slot's good joins the hand behind the held one, so PutDown still finds the old good as
      // the hand's first child. This has to come before PutDown, which would otherwise leave two
      // goods in the slot.
      GameObject& taken = FirstChild(hit);
      taken.GetTransform().SetParent(&hand);
      engine::tween::Jump(taken.GetTransform(), hand.GetPosition(), SwapJumpHeight, 1, MoveTime);
    }
    PlayMoveFeedback(true);
    putDown = &PutDown(hit, SlotJumpHeight);
  } else if (StartsWith(hit, "Box")) {
    const auto& children = hit.GetTransform().Children();
    const auto free = std::find_if(children.begin(), children.end(),
                                   [](const engine::Transform* slot) { return slot->ChildCount() == 0; });
    if (free != children.end()) {
      PlayMoveFeedback(true);
      putDown = &PutDown((*free)->GetGameObject(), BoxJumpHeight);
    }
  }

  // Read before UpdateSorted: goods have moved already, but the flags still show the board before
  // the tap. Only a rise earns praise, so picking a good out of a sorted box gives none.
  const std::int32_t sortedBefore = SortedCount()->Value();
  UpdateSorted();
  if (SortedCount()->Value() > sortedBefore) {
    if (_praisePlace == PraisePlace::Hand) {
      DelayCoroutine(MoveTime, [this] { ShowPraiseGood(holdingTransform->GetTransform().GetPosition()); });
    } else if (putDown) {
      // Praise waits until the good has landed. The good is checked again then, as a new layout
      // may have removed it meanwhile.
      DelayCoroutine(MoveTime, [this, putDown] {
        if (putDown) ShowPraiseGood(putDown->GetTransform().GetPosition());
      });
    }
  }
  if (AllSorted()->Value()) EnterBeforeFinishing();
}

void SortingBoardManagerBase::UpdateSorted() {
  const auto& all = AllSlots();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Goods count as one kind when their object names match, so templates of different kinds need
    // different names. A box with an empty slot fails on the size before any names are compared.
    std::vector<std::string> names;
    for (const auto& slot : all[i]) {
      if (ChildCount(*slot) == 1) names.push_back(FirstChild(*slot).GetName());
    }
    const bool sorted =
        names.size() == _slotsPerBox &&
        std::all_of(names.begin(), names.end(), [&](const std::string& n) { return n == names[0]; });
    _sorted[i]->SetValue(sorted);
  }
}

void SortingBoardManagerBase::EnterBeforeFinishing() {
  WriteableState()->SetValue(SortingState::BeforeFinishing);
  // One switch, 0.5 s on; a switch per frame would outlive the game and finish the next one.
  _finishingSwitch.Stop();
  // The state is checked again when the delay ends, so only a board still waiting to finish moves
  // on.
  _finishingSwitch = DelayCoroutine(FinishingDelay, [this] {
    if (State()->Value() == SortingState::BeforeFinishing)
      WriteableState()->SetValue(SortingState::Finishing);
  });
}

}  // namespace Brindle::MiniGames::Sorting
