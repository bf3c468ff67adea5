#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/MiniGames/MiniGameManagerBase.h"

namespace Brindle::MiniGames::Sorting {

// The board both sorting chores share: four boxes (or shelves) of equal slots hold three kinds of
// goods, as many of each as a box has slots, scattered so that no kind starts gathered in one box.
// A tap on a slot picks its good up into the hand; a tap on a slot or a box puts the held good down,
// swapping with an occupied slot. Three boxes holding one kind each win; there is no defeat.
class SortingBoardManagerBase : public MiniGameManagerBase {
 public:
  enum class SortingState {
    BeforeInGame = 0,
    WaitForInput = 1,
    BeforeFinishing = 2,
    Finishing = 3,
    Finished = 4,
  };
  // Where the good praise of a newly sorted box appears.
  enum class PraisePlace {
    // At the hand, after any tap that sorted a box.
    Hand,
    // At the good just put down, and only after a tap that put one down.
    PutDownItem,
  };

  static constexpr std::size_t BoxCount = 4;
  static constexpr std::size_t KindCount = 3;
  // Seconds a good takes to reach the hand or its slot.
  static constexpr float MoveTime = 0.3f;
  // Seconds from the last box sorted to the switch to Finishing.
  static constexpr float FinishingDelay = 0.5f;

  // Set by the scene author. The boxes' direct children are their slots, in order; a slot's only child
  // is its good. Slots' names begin with "Slot", boxes' with "Box", and both carry colliders.
  engine::Required<engine::GameObject> holdingTransform{this, "holdingTransform"};
  engine::Required<engine::GameObject> confetti{this, "confetti"};
  engine::Required<engine::GameObject> animationFinger{this, "animationFinger"};
  std::vector<engine::Template> itemPrefabs;
  std::vector<engine::Ref<engine::GameObject>> boxes;
  std::vector<engine::Ref<engine::GameObject>> checkMarks;
  // The layers the tap ray stops at; the goods' own layer is left out, so goods never hide their slot.
  std::uint32_t tapLayerMask = 0xFFFFFFFFu;

  ReadOnly<SortingState> State();
  // For each box, its slots.
  const std::vector<std::vector<engine::Ref<engine::GameObject>>>& AllSlots();
  // True when exactly three boxes are sorted.
  ReadOnly<bool> AllSorted();
  ReadOnly<std::int32_t> SortedCount();
  // Always three: the chore cannot be done badly.
  ReadOnly<std::int32_t> StarCount() override;
  // Whether box i holds one kind in every slot.
  bool IsSorted(std::size_t box) const { return _sorted.at(box)->Value(); }
  // Goods of each kind: one per slot of a box.
  std::size_t SlotsPerBox() const { return _slotsPerBox; }

 protected:
  SortingBoardManagerBase(std::size_t slotsPerBox, PraisePlace praisePlace);

  void Start() override;
  void Update() override;
  void StartTitleInner() override;
  void StartInGameInner() override;
  void ContinueInGameInner() override {}

 private:
  std::shared_ptr<engine::rx::ReactiveProperty<SortingState>> WriteableState();
  void CheckAuthoring() const;
  void ClearBoard();
  // Slot numbers for the goods, kind after kind: no kind's numbers all fall in one box.
  std::vector<std::int32_t> DrawPlacement() const;
  void OnTap(engine::GameObject& hit);
  // Puts the hand's first good (the one held before the tap) into slot with a jump of this height.
  engine::GameObject& PutDown(engine::GameObject& slot, float jumpHeight);
  void PlayMoveFeedback(bool withLandingPulse);
  void UpdateSorted();
  void EnterBeforeFinishing();

  const std::size_t _slotsPerBox;
  const PraisePlace _praisePlace;
  bool _victoried = false;
  std::vector<std::shared_ptr<engine::rx::ReactiveProperty<bool>>> _sorted;
  engine::RoutineHandle _finishingSwitch;
};

}  // namespace Brindle::MiniGames::Sorting
