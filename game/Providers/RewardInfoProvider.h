#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/rx/IReadOnlyReactiveProperty.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Common/Structs/Fraction.h"
#include "game/Managers/SkinPossessionManager.h"
#include "game/Schemas/StageMasterDataSchema.h"

namespace Brindle::Managers {
class MasterDataManager;
class PlayerPrefsManager;
}  // namespace Brindle::Managers

namespace Brindle::Providers {

// The extra rewards of the current stage: a skin at the stages that reward one, coins (tips) when
// that skin is already owned and at every fourth stage beyond the table, and the progress towards
// the next skin reward. The values follow the current stage and the skins owned when it came or, later,
// when its play started; a skin won in the stage's own reward box changes nothing until the next stage,
// so the box holds what it showed.
class RewardInfoProvider : public Common::ReactiveBehaviourBase {
 public:
  template <class T>
  using ReadOnly = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>>;

  // The current stage and the table's extent; set by the scene author.
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};
  // The stage counter; set by the scene author.
  engine::Required<Managers::PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  // The owned skins; set by the scene author.
  engine::Required<Managers::SkinPossessionManager> skinPossessionManager{this, "skinPossessionManager"};

  // The current stage's progress towards the next skin-rewarding stage.
  ReadOnly<std::optional<Common::Structs::Fraction>> ScannerSkinRewardProgression();
  // The current stage pays coins: beyond the table every fourth stage, or when its skin is owned.
  ReadOnly<bool> CanEarnCoinReward();
  // The coins of the coin reward, set from the stage counter each time CanEarnCoinReward changes.
  ReadOnly<std::int32_t> CoinRewardAmount();
  // The current stage rewards a scanner skin that is not owned.
  ReadOnly<bool> CanEarnScannerSkinReward();
  // The current stage rewards a cart skin that is not owned.
  ReadOnly<bool> CanEarnCartSkinReward();

  // The current stage's play starts: skins acquired since the stage came (on the skin screen) count.
  void OnStageStarted();

 private:
  using SkinNames = Managers::SkinPossessionManager::SkinNames;
  // The stage the values are about and the skins owned as they were last read.
  struct Basis {
    std::shared_ptr<const Schemas::StageMasterDataSchema> stage;
    SkinNames scanners;
    SkinNames carts;
    bool operator==(const Basis&) const = default;
  };
  std::shared_ptr<engine::rx::ReactiveProperty<Basis>> CurrentBasis();
  Basis ReadBasis(std::shared_ptr<const Schemas::StageMasterDataSchema> stage);

  Managers::MasterDataManager& MasterData() const;
  Managers::PlayerPrefsManager& Prefs() const;
  Managers::SkinPossessionManager& Skins() const;
};

}  // namespace Brindle::Providers
