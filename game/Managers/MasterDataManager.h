#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/rx/IReadOnlyReactiveProperty.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Schemas/MasterData.h"
#include "game/Schemas/WeightMasterDataPair.h"

namespace Brindle::Managers {

class PlayerPrefsManager;

// The current master data group's tables, the values derived from them, and the stage record of the
// stored stage counter, including stages beyond the last row, which replay the table. Every member
// is computed on first use and then kept for the component's lifetime.
class MasterDataManager : public Common::ReactiveBehaviourBase {
 public:
  using StageRecord = std::shared_ptr<const Schemas::StageMasterDataSchema>;
  using StageDictionary = std::map<std::int32_t, StageRecord>;
  // A skin-rewarding stage: its number and the skin's name.
  using SkinStage = std::pair<std::int32_t, std::string>;

  // Every group with its weight, loaded and validated before the scene is built; set by the scene author.
  std::vector<Schemas::WeightMasterDataPair> masterDataGroups;
  // The persisted state; set by the scene author.
  engine::Required<PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};

  // All groups.
  const std::vector<Schemas::WeightMasterDataPair>& MasterDataGroups() const { return masterDataGroups; }
  // The group named by the stored MasterDataName at first use.
  std::shared_ptr<const Schemas::MasterData> CurrentMasterData();
  // Stage number (1..N) to its record, with the derived members filled in.
  const StageDictionary& StageWiseDictionary();
  // The number of stages in the table.
  std::int32_t MaxStageNumber();
  // The largest day of the table.
  std::int32_t MaxDay();
  // The largest pay for one, two and three stars.
  std::int32_t MaxPay1();
  std::int32_t MaxPay2();
  std::int32_t MaxPay3();
  // The highest level of each upgrade track.
  std::int32_t MaxWallpaperLevel();
  std::int32_t MaxDecorLevel();
  std::int32_t MaxGoodsLevel();
  // The upgrade tables of the current group.
  const std::vector<Schemas::WallpaperUpdationMasterDataSchema>& WallpaperUpdation();
  const std::vector<Schemas::DecorUpdationMasterDataSchema>& DecorUpdation();
  const std::vector<Schemas::GoodsUpdationMasterDataSchema>& GoodsUpdation();
  // The record of the stored stage counter; beyond the table, a fresh record replaying the table.
  std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<StageRecord>> CurrentStage();
  // Every stage that rewards a scanner (cart) skin, with the skin's name, by ascending stage number.
  const std::vector<SkinStage>& AllScannerSkinNames();
  const std::vector<SkinStage>& AllCartSkinNames();

  // The day of a stage; beyond the table, four stages to a day after the last one.
  std::int32_t StageNumberToDayNumber(std::int32_t stageNumber);
  // The stage that rewards the scanner skin; 0 for the default skin. Unknown names raise
  // std::invalid_argument.
  std::int32_t ScannerSkinNameToUnlockStage(std::string_view scannerSkinName);
  // The stage that rewards the cart skin; 0 for the default skin. Unknown names raise std::invalid_argument.
  std::int32_t CartSkinNameToUnlockStage(std::string_view cartSkinName);
  // The record of a stage number; beyond the table, the stage it replays with the table's top pays.
  StageRecord LookUpStage(std::int32_t stageCount);

 private:
  // The table's stage that a stage beyond the table replays.
  const Schemas::StageMasterDataSchema& ReplayedStage(std::int32_t stageNumber);
  // A stage beyond the table: its place among the non-VIP stages of its day, over their count.
  Common::Structs::Fraction SynthesisedDailyHumanCountFraction(std::int32_t stageNumber);
  std::int32_t MaxOverStages(std::string_view propertyName,
                             std::int32_t (Schemas::StageMasterDataSchema::*member)() const);
  std::vector<SkinStage> SkinStagesOf(
      const std::optional<std::string>& (Schemas::StageMasterDataSchema::*skinName)() const);
};

}  // namespace Brindle::Managers
