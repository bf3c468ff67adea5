#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Template.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Text.h"
#include "game/MiniGames/Continue/LosableMiniGameManagerBase.h"
#include "game/MiniGames/Stacking/StackItemBehaviour.h"

namespace Brindle::MiniGames::Stacking {

// The stacking game: a launcher sweeps from side to side above a platform holding one item, and a tap
// drops it. When the day's number of items stand through a three-second countdown, the stage is won;
// each item on the floor costs one of three lives, the lives left are the stars, and the last one
// lost opens the continue offer.
class StackingMiniGameManager : public Continue::LosableMiniGameManagerBase {
 public:
  enum class StackingState {
    BeforeInGame = 0,
    WaitForInput = 1,
    Falling = 2,
    CountingDown = 3,
    AskingContinue = 4,
    Finishing = 5,
    Finished = 6,
  };

  // Seconds the full stack must stand, and from the countdown's end to the victory.
  static constexpr float CountDownSeconds = 3;
  static constexpr float FinishingSeconds = 0.5f;
  // The launcher turns back once it is further than this from the middle.
  static constexpr float LauncherReach = 5;

  // Copy of State, for inspection.
  StackingState state = StackingState::BeforeInGame;
  // Items spawned this game minus those that fell to the floor.
  std::int32_t spawnedCount = 0;

  // Set by the scene author. The launcher's first child is the hold point.
  engine::Required<engine::GameObject> launcher{this, "launcher"};
  // What the launcher runs on: raised, launcher and all, when the stack would reach the held item.
  engine::Required<engine::GameObject> gantry{this, "gantry"};
  // Signed speed along the launcher's local x, units per second; its sign flips at the ends.
  float launcherSpeed = 0;
  engine::Required<engine::ui::Text> countDownText{this, "countDownText"};
  // Tells a new player what to do; shown exactly while an item waits to be dropped.
  engine::Required<engine::ui::Text> hintText{this, "hintText"};
  engine::Required<engine::render::MeshRenderer> stageRenderer{this, "stageRenderer"};
  std::vector<engine::Template> stackItemPrefabs;
  std::vector<engine::Color> stageColors;
  // The space of play, in world coordinates: an item that leaves it counts as dropped.
  engine::render::Bounds playArea;

  StackingMiniGameManager();

  // Stacking.
  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;
  float GravityMultiplier() const override { return 5; }
  float DefaultContactOffset() const override { return 0.5f; }

  ReadOnly<StackingState> State();
  // Items to stack on a stage of this day: ⌊√day⌋ + 2, at most 10.
  static std::int32_t MaxSpawnCountFor(std::int32_t dayCount);
  // The same for the current stage.
  std::int32_t MaxSpawnCount();
  // The launcher's hold point.
  engine::GameObject* HoldingItemParent();
  // Every item spawned this game, in order (destroyed ones read as empty).
  const std::vector<engine::Ref<StackItemBehaviour>>& SpawnedItems() const { return _spawnedItems; }

 protected:
  void Start() override;
  void Update() override;
  void StartTitleInner() override;
  void StartInGameInner() override;
  void FinishAfterDefeat() override;
  void ResumeAfterContinue() override;

 private:
  std::shared_ptr<engine::rx::ReactiveProperty<StackingState>> WriteableState();
  void SetState(StackingState next) { WriteableState()->SetValue(next); }
  void OnStateChanged(StackingState next);
  void MoveLauncher();
  void HoldStill();
  void WaitForInput();
  void CountDown();
  void SpawnNewItem();
  void OnItemDropped(StackItemBehaviour& item);
  void OnItemFell(StackItemBehaviour& item);
  void OnItemSlept(StackItemBehaviour& item);
  // Raises the gantry from where the author put it just so far that the held item clears the stack.
  void LiftGantryOver(StackItemBehaviour& held);
  // The last item released has come down: the next one, or the countdown once the stack is complete.
  void EndFallOf(StackItemBehaviour& item);

  engine::Template _currentPrefab;
  std::vector<engine::Ref<StackItemBehaviour>> _spawnedItems;
  float _countDownStartedAt = 0;
  std::optional<float> _gantryRestHeight;
};

}  // namespace Brindle::MiniGames::Stacking
