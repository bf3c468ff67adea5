#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Template.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/MiniGames/Aligning/AligningGrid.h"
#include "game/MiniGames/Aligning/AligningSlotBehaviour.h"
#include "game/MiniGames/Continue/LosableMiniGameManagerBase.h"

namespace Brindle::MiniGames::Aligning {

// The aligning game: a grid of one kind of goods, about a quarter of them crooked; a tap straightens a
// crooked good, a tap on a straight one costs one of three lives. All straight wins, the lives left
// are the stars, and the last life lost opens the continue offer.
class AligningMiniGameManager : public Continue::LosableMiniGameManagerBase {
 public:
  enum class AligningState { BeforeInGame = 0, InGame = 1, AskingContinue = 2, Finishing = 3, Finished = 4 };

  static constexpr float FinishingSeconds = 0.5f;
  // The share of the slots that start crooked, rounded up.
  static constexpr float CrookedShare = 0.25f;

  // Copy of State, for inspection.
  AligningState state = AligningState::BeforeInGame;

  // Set by the author. The grid fills slotsBoundSize (width, height) of slotsParent's local plane.
  engine::Required<engine::GameObject> confetti{this, "confetti"};
  engine::Required<engine::GameObject> animationFinger{this, "animationFinger"};
  engine::Required<engine::GameObject> slotsParent{this, "slotsParent"};
  engine::Vector2 slotsBoundSize{1, 1};
  engine::Template slotPrefab;
  std::vector<engine::Template> itemPrefabs;

  AligningMiniGameManager();

  // Aligning.
  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;

  ReadOnly<AligningState> State();
  // Every slot's good stands straight.
  bool IsAligned();
  // The grid of the current game.
  GridSize Grid() const { return _grid; }
  // The slots of the current grid, column by column.
  const std::vector<engine::Ref<AligningSlotBehaviour>>& Slots() const { return _slots; }

 protected:
  void Start() override;
  void Update() override;
  void StartTitleInner() override;
  void StartInGameInner() override;
  void FinishAfterDefeat() override;
  void ResumeAfterContinue() override;

 private:
  std::shared_ptr<engine::rx::ReactiveProperty<AligningState>> WriteableState();
  void SetState(AligningState next) { WriteableState()->SetValue(next); }
  void OnStateChanged(AligningState next);
  void BuildGrid();
  void OnTap();
  void WrongTap(AligningItemBehaviour& good);
  void RightTap(AligningItemBehaviour& good);

  GridSize _grid;
  float _countDownStartedAt = 0;
  std::vector<engine::Ref<AligningSlotBehaviour>> _slots;
};

}  // namespace Brindle::MiniGames::Aligning
