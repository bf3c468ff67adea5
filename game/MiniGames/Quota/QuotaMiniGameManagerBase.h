#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/render/Bounds.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Text.h"
#include "game/MiniGames/Continue/LosableMiniGameManagerBase.h"
#include "game/MiniGames/Scanning/ConveyorScript.h"

namespace Brindle::MiniGames::Quota {

// The states of a game that spawns goods onto a conveyor line until a quota of them has arrived.
enum class QuotaState {
  BeforeInGame = 0,
  InGame = 1,
  AskingContinue = 2,
  Finishing = 3,
  Finished = 4,
};

// A game where goods come one by one down a conveyor line and the player sees each one home: when the
// quota (growing with the day) has arrived well, the stage is won; each one lost costs one of three
// lives and is replaced; the last life lost opens the continue offer. The derived manager builds each
// good (SpawnItem), handles the player's input during play (UpdatePlayInput), and reports each good's
// end (CountArrival, CountLoss). The base spawns, counts, runs the line only during play, and counts a
// good that leaves the play area or never arrives as lost, so a stage can always end.
class QuotaMiniGameManagerBase : public Continue::LosableMiniGameManagerBase {
 public:
  static constexpr float FinishingSeconds = 0.5f;
  static constexpr std::int32_t MostQuota = 20;

  // Copy of State, for inspection.
  QuotaState state = QuotaState::BeforeInGame;
  // Goods spawned this game and not lost.
  std::int32_t spawnedCount = 0;
  // Goods that arrived well.
  std::int32_t correctCount = 0;
  // Goods needed to win; set at each title reset.
  std::int32_t quota = 0;

  // Set by the scene author.
  engine::Required<engine::GameObject> spawnPosition{this, "spawnPosition"};
  // Least game seconds between two spawns.
  float spawnInterval = 1;
  std::vector<engine::Ref<Scanning::ConveyorScript>> mainConveyors;
  // In world coordinates: a good that leaves it is lost.
  engine::render::Bounds playArea;
  // Seconds of running line a good may take before it counts as lost.
  float arrivalTimeout = 20;
  // Tells a new player what to do; shown exactly during play, clear of the title and the result.
  engine::Required<engine::ui::Text> hintText{this, "hintText"};

  ReadOnly<QuotaState> State();
  // Goods to bring home on a stage of this day: ⌊√day⌋ + quotaBase, at most MostQuota.
  static std::int32_t QuotaFor(std::int32_t dayCount, std::int32_t quotaBase);

 protected:
  // quotaBase: what the quota adds to the day's square root. With firstSpawnAtOnce the first good of
  // each game comes at once; otherwise once spawnInterval has passed since the previous game's last.
  QuotaMiniGameManagerBase(std::int32_t quotaBase, bool firstSpawnAtOnce);

  void Start() override;
  void Update() override;
  void StartTitleInner() override;
  void StartInGameInner() override;
  void FinishAfterDefeat() override;
  void ResumeAfterContinue() override;

  // Creates one good in the scene, ready to travel; the base keeps track of it.
  virtual engine::GameObject& SpawnItem() = 0;
  // The player's input, each frame of play and of finishing.
  virtual void UpdatePlayInput() = 0;
  // Extra work of the title reset, after the goods are gone and the counts reset.
  virtual void ResetTitle() {}

  // A good arrived well: counted during play, and the one that reaches the quota finishes the game.
  // Returns whether it was counted.
  bool CountArrival(engine::GameObject& item);
  // A good was lost: it is replaced, and during play it costs a life. The bad praise shows at its place;
  // the derived manager adds its own shake and haptics. A good already counted is ignored.
  bool CountLoss(engine::GameObject& item);
  // Whether a good has been counted as arrived or lost.
  bool IsSettled(const engine::GameObject& item) const;
  // Whether the line runs: during play and finishing.
  bool LineRuns() const;
  // The goods spawned this game that still exist, in order.
  std::vector<engine::GameObject*> SpawnedItems() const;

 private:
  struct Spawned {
    engine::Ref<engine::GameObject> item;
    float travelled = 0;
    bool settled = false;
  };

  std::shared_ptr<engine::rx::ReactiveProperty<QuotaState>> WriteableState();
  void SetState(QuotaState next) { WriteableState()->SetValue(next); }
  void OnStateChanged(QuotaState next);
  void SpawnWhenDue();
  void LoseStrayItems();
  Spawned* Find(const engine::GameObject& item);

  std::int32_t _quotaBase;
  bool _firstSpawnAtOnce;
  std::vector<Spawned> _spawnedItems;
  float _lastSpawned = 0;
};

}  // namespace Brindle::MiniGames::Quota
