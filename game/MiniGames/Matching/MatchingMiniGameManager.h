#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/MiniGames/Matching/MatchingItemBehaviour.h"
#include "game/MiniGames/Matching/MatchingSlotBehaviour.h"
#include "game/MiniGames/MiniGameManagerBase.h"

namespace Brindle::MiniGames::Matching {

// The matching game: a pile of goods, two of each kind, drops into a tray; the player drags goods into
// the two slots, a pair of one kind is collected and a mismatch thrown back. An empty pile wins, with
// three stars always; there is no defeat.
class MatchingMiniGameManager : public MiniGameManagerBase {
 public:
  enum class CatchingState { BeforeInGame = 0, InGame = 1, Finishing = 2, Finished = 3 };

  // Seconds from a snap to its pair check, and from the empty pile to the victory.
  static constexpr float CheckDelay = 0.5f;
  static constexpr float FinishingSeconds = 1;
  // The pile may end the game only after this much play.
  static constexpr float LeastPlaySeconds = 1;
  // Half the side of the cube the goods drop from, around spawnPosition.
  static constexpr float DropSpread = 4;
  // A good this far below the table has left it (thrown over a wall, off the edge) and drops back in.
  static constexpr float FallenGoodDepth = 2;
  static constexpr std::int32_t MostKinds = 20;

  // Copy of State, for inspection.
  CatchingState state = CatchingState::BeforeInGame;
  engine::Ref<MatchingItemBehaviour> holdingItem;
  // Goods dropped and not yet collected.
  std::vector<engine::Ref<MatchingItemBehaviour>> spawnedItems;

  // Set by the author. spawnPosition's height is the height goods are dragged at.
  engine::Required<engine::GameObject> spawnPosition{this, "spawnPosition"};
  float spawnInterval = 0.1f;
  std::vector<engine::Template> itemPrefabs;
  engine::Required<MatchingSlotBehaviour> leftSlot{this, "leftSlot"};
  engine::Required<MatchingSlotBehaviour> rightSlot{this, "rightSlot"};
  engine::Required<engine::GameObject> slotSeparator{this, "slotSeparator"};
  std::vector<engine::Ref<engine::render::ParticleSystem>> fountains;
  // Tells a new player what to do; shown exactly during play.
  engine::Required<engine::GameObject> hint{this, "hint"};

  MatchingMiniGameManager();

  // Matching.
  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;
  ReadOnly<std::int32_t> StarCount() override;
  float GravityMultiplier() const override { return 10; }
  bool UseShadow() const override { return true; }
  engine::render::AmbientSource EnvironmentLightingSource() const override {
    return engine::render::AmbientSource::Sky;
  }

  ReadOnly<CatchingState> State();
  // Kinds of goods on a stage of this day: ⌊√day⌋ + 4, at most 20.
  static std::int32_t KindCountFor(std::int32_t dayCount);
  // A drop point: spawnPosition moved by up to DropSpread on each axis.
  engine::Vector3 RandomPosition() const;
  // Drops scheduled this game and not yet made.
  std::int32_t PendingDrops() const { return _dropsLeft; }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void StartTitleInner() override;
  void StartInGameInner() override;
  void ContinueInGameInner() override {}

 private:
  std::shared_ptr<engine::rx::ReactiveProperty<CatchingState>> WriteableState();
  void SetState(CatchingState next) { WriteableState()->SetValue(next); }
  void ScheduleDrop(const engine::Template& kind, float delay);
  void Drop(const engine::Template& kind);
  void Pick(const engine::input::Input& input);
  void Drag();
  void Release();
  void SnapArrivals();
  void Check(MatchingSlotBehaviour& snapped);
  void CollectPair();
  void Forget(MatchingItemBehaviour& good);
  std::optional<engine::physics::RaycastHit> PointerHit(bool goodsToo);

  std::vector<engine::RoutineHandle> _pendingDrops;
  std::int32_t _dropsLeft = 0;
  engine::Ref<MatchingSlotBehaviour> _lastSnapped;
  float _startedAt = 0;
};

}  // namespace Brindle::MiniGames::Matching
