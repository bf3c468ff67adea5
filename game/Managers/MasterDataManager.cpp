/*
 * Builds a numbered stage table from the current master data group and answers questions about
 * stages, days, top pays, upgrade levels and skins. The stored name picks the group, its rows are
 * copied and numbered from 1, and two passes add the derived fractions before the records become
 * const. The maxima, skin lists and lookups read that finished table. CurrentStage sends the
 * stored counter through LookUpStage, which makes a record for a number past the table from the
 * stage it repeats.
 */
#include "game/Managers/MasterDataManager.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::Managers {

namespace {

using Common::Structs::Fraction;
using Schemas::StageMasterDataSchema;
using MutableStages = std::map<std::int32_t, std::shared_ptr<StageMasterDataSchema>>;

// Gives every stage its place among the non-VIP stages of its day; returns the skin-rewarding stages.
std::vector<std::int32_t> DeriveDailyHumanCounts(const MutableStages& stages) {
  std::vector<StageMasterDataSchema*> dayRecords;
  std::map<std::int32_t, std::int32_t> indexByStage;
  std::int32_t humanCount = 0;
  std::int32_t currentDay = -1;
  std::vector<std::int32_t> skinStages;
  // A day's total is known only after its last stage, so records wait in dayRecords and get their
  // fractions together. Stages normal, VIP, normal give 1/2, 0/2, 2/2.
  const auto closeDay = [&] {
    for (StageMasterDataSchema* record : dayRecords) {
      // The index is stored under the row's position but read under its ID, so IDs must run 1, 2,
      // 3 like the rows.
      record->SetDailyHumanCountFraction({indexByStage.at(record->ID()), humanCount});
    }
    dayRecords.clear();
    humanCount = 0;
  };
  for (const auto& [stageNumber, record] : stages) {
    // A day ends where the value changes between neighbours, so the rows of one day must stand
    // together.
    if (record->Day() != currentDay) closeDay();
    if (!record->IsVIP()) ++humanCount;
    if (!record->RewardingScannerSkinName()->empty() || !record->RewardingCartSkinName()->empty()) {
      skinStages.push_back(stageNumber);
    }
    indexByStage[stageNumber] = record->IsVIP() ? 0 : humanCount;
    dayRecords.push_back(record.get());
    currentDay = record->Day();
  }
  // No change of day follows the last one, so it is closed here.
  closeDay();
  return skinStages;
}

// Gives every stage its progress towards the next skin-rewarding stage.
void DeriveScannerSkinRewardProgressions(const MutableStages& stages,
                                         const std::vector<std::int32_t>& skinStages) {
  // Without skin stages this is the largest int, so every stage takes the first branch below and
  // its gauge stays almost empty.
  const std::int32_t first =
      skinStages.empty() ? std::numeric_limits<std::int32_t>::max() : skinStages.front();
  const std::int32_t last = skinStages.empty() ? std::numeric_limits<std::int32_t>::min() : skinStages.back();
  for (const auto& [k, record] : stages) {
    // With skin stages 3 and 8, stage 2 gets 2/3, stage 3 gets 3/3, stage 5 gets 2/5, stage 8 gets
    // 5/5 and stage 10 gets 2/4.
    if (k <= first) {
      record->SetScannerSkinRewardProgression({k, first});
      continue;
    }
    // Skin stages ascend, so the one below k is just before the first at or above it.
    const auto atOrAbove = std::lower_bound(skinStages.begin(), skinStages.end(), k);
    // k is above first here, so atOrAbove is not begin() and stepping back is valid. Past the last
    // skin stage it is end(), so only the next branch may dereference it.
    const std::int32_t below = *std::prev(atOrAbove);
    if (k <= last) {
      record->SetScannerSkinRewardProgression({k - below, *atOrAbove - below});
    } else {
      // Past the last skin stage the gauge runs over 4 stages and then beyond 1.
      record->SetScannerSkinRewardProgression({k - below, 4});
    }
  }
}

// The highest level of an upgrade table; an empty table is a data error.
template <class Row>
std::int32_t MaxLevel(const std::vector<Row>& rows, std::string_view table) {
  if (rows.empty()) throw std::logic_error("The " + std::string(table) + " table is empty.");
  // Compares levels and not positions, so the rows may stand in any order.
  const auto lower = [](const Row& a, const Row& b) { return a.Level < b.Level; };
  return std::max_element(rows.begin(), rows.end(), lower)->Level;
}

}  // namespace

std::shared_ptr<const Schemas::MasterData> MasterDataManager::CurrentMasterData() {
  return Lazy<std::shared_ptr<const Schemas::MasterData>>("CurrentMasterData", [this] {
    // The name is read once, so a group chosen here stays in use even if the stored name changes
    // later.
    const std::string name = playerPrefsManager->MasterDataName()->Value();
    for (const auto& group : masterDataGroups) {
      if (group.MasterData->Name() == name) return group.MasterData;
    }
    throw std::logic_error("No master data group is named " + name + ".");
  });
}

const MasterDataManager::StageDictionary& MasterDataManager::StageWiseDictionary() {
  using Shared = std::shared_ptr<const StageDictionary>;
  return *Lazy<Shared>("StageWiseDictionary", [this] {
    MutableStages stages;
    // Keys come from row positions and run from 1 without gaps; MaxStageNumber and ReplayedStage
    // depend on that.
    std::int32_t stageNumber = 1;
    for (const StageMasterDataSchema& row : CurrentMasterData()->Stage()) {
      // Each row is copied because the passes below write into the records, while the group's own
      // data is shared and const.
      stages.emplace(stageNumber++, std::make_shared<StageMasterDataSchema>(row));
    }
    // The inner call runs first and supplies the skin stages, in ascending order, that the outer
    // one searches.
    DeriveScannerSkinRewardProgressions(stages, DeriveDailyHumanCounts(stages));
    auto dictionary = std::make_shared<StageDictionary>();
    for (auto& [number, record] : stages) dictionary->emplace(number, std::move(record));
    return Shared(std::move(dictionary));
  });
}

std::int32_t MasterDataManager::MaxStageNumber() {
  return Lazy<std::int32_t>("MaxStageNumber", [this] {
    if (StageWiseDictionary().empty()) throw std::logic_error("The stage table is empty.");
    return StageWiseDictionary().rbegin()->first;
  });
}

std::int32_t MasterDataManager::MaxDay() {
  return MaxOverStages("MaxDay", &StageMasterDataSchema::Day);
}
std::int32_t MasterDataManager::MaxPay1() {
  return MaxOverStages("MaxPay1", &StageMasterDataSchema::Pay1);
}
std::int32_t MasterDataManager::MaxPay2() {
  return MaxOverStages("MaxPay2", &StageMasterDataSchema::Pay2);
}
std::int32_t MasterDataManager::MaxPay3() {
  return MaxOverStages("MaxPay3", &StageMasterDataSchema::Pay3);
}

std::int32_t MasterDataManager::MaxWallpaperLevel() {
  return Lazy<std::int32_t>("MaxWallpaperLevel",
                            [this] { return MaxLevel(WallpaperUpdation(), "wallpaperUpdation"); });
}

std::int32_t MasterDataManager::MaxDecorLevel() {
  return Lazy<std::int32_t>("MaxDecorLevel", [this] { return MaxLevel(DecorUpdation(), "decorUpdation"); });
}

std::int32_t MasterDataManager::MaxGoodsLevel() {
  return Lazy<std::int32_t>("MaxGoodsLevel", [this] { return MaxLevel(GoodsUpdation(), "goodsUpdation"); });
}

const std::vector<Schemas::WallpaperUpdationMasterDataSchema>& MasterDataManager::WallpaperUpdation() {
  return CurrentMasterData()->WallpaperUpdation();
}

const std::vector<Schemas::DecorUpdationMasterDataSchema>& MasterDataManager::DecorUpdation() {
  return CurrentMasterData()->DecorUpdation();
}

const std::vector<Schemas::GoodsUpdationMasterDataSchema>& MasterDataManager::GoodsUpdation() {
  return CurrentMasterData()->GoodsUpdation();
}

std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<MasterDataManager::StageRecord>>
MasterDataManager::CurrentStage() {
  return LazyRORPFrom<StageRecord>("CurrentStage", [this] {
    // Each new counter value is looked up again, so subscribers get the record that belongs to it.
    return playerPrefsManager->StageCount()->AsObservable().Select(
        [this](const std::int32_t& stageCount) { return LookUpStage(stageCount); });
  });
}

const std::vector<MasterDataManager::SkinStage>& MasterDataManager::AllScannerSkinNames() {
  using Shared = std::shared_ptr<const std::vector<SkinStage>>;
  return *Lazy<Shared>("AllScannerSkinNames", [this] {
    return std::make_shared<const std::vector<SkinStage>>(
        SkinStagesOf(&StageMasterDataSchema::RewardingScannerSkinName));
  });
}

const std::vector<MasterDataManager::SkinStage>& MasterDataManager::AllCartSkinNames() {
  using Shared = std::shared_ptr<const std::vector<SkinStage>>;
  return *Lazy<Shared>("AllCartSkinNames", [this] {
    return std::make_shared<const std::vector<SkinStage>>(
        SkinStagesOf(&StageMasterDataSchema::RewardingCartSkinName));
  });
}

std::int32_t MasterDataManager::StageNumberToDayNumber(std::int32_t stageNumber) {
  const StageDictionary& stages = StageWiseDictionary();
  if (const auto found = stages.find(stageNumber); found != stages.end()) return found->second->Day();
  // Integer division gives the first day past the table three stages and later days four. With 10
  // stages and a top day of 3, stages 11 to 13 fall on day 4 and 14 to 17 on day 5.
  return MaxDay() + (stageNumber - MaxStageNumber()) / 4 + 1;
}

std::int32_t MasterDataManager::ScannerSkinNameToUnlockStage(std::string_view scannerSkinName) {
  if (scannerSkinName == "ScannerNormal") return 0;
  // Scans the rows in order, so a skin rewarded by several stages counts from the first of them.
  for (const StageMasterDataSchema& row : CurrentMasterData()->Stage()) {
    if (*row.RewardingScannerSkinName() == scannerSkinName) return row.ID();
  }
  throw std::invalid_argument("No stage rewards the scanner skin " + std::string(scannerSkinName) + ".");
}

std::int32_t MasterDataManager::CartSkinNameToUnlockStage(std::string_view cartSkinName) {
  if (cartSkinName == "Cart0") return 0;
  for (const StageMasterDataSchema& row : CurrentMasterData()->Stage()) {
    if (*row.RewardingCartSkinName() == cartSkinName) return row.ID();
  }
  throw std::invalid_argument("No stage rewards the cart skin " + std::string(cartSkinName) + ".");
}

MasterDataManager::StageRecord MasterDataManager::LookUpStage(std::int32_t stageCount) {
  const StageDictionary& stages = StageWiseDictionary();
  if (const auto found = stages.find(stageCount); found != stages.end()) return found->second;
  // Table keys start at 1, so a smaller number reaches this check; without it ReplayedStage could
  // compute a negative remainder that matches no stage.
  if (stageCount < 1)
    throw std::out_of_range("Stage numbers start at 1, not " + std::to_string(stageCount) + ".");
  // The mini-game and skin progress come from the repeated stage. The day and customer fraction
  // are worked out anew, because days past the table are divided differently.
  const StageMasterDataSchema& replayed = ReplayedStage(stageCount);
  return std::make_shared<const StageMasterDataSchema>(
      stageCount, StageNumberToDayNumber(stageCount), replayed.MiniGame(),
      SynthesisedDailyHumanCountFraction(stageCount), replayed.ScannerSkinRewardProgression(), MaxPay1(),
      MaxPay2(), MaxPay3());
}

const StageMasterDataSchema& MasterDataManager::ReplayedStage(std::int32_t stageNumber) {
  const std::int32_t stageTotal = MaxStageNumber();
  // With 10 stages, 11 repeats stage 1 and 25 repeats stage 5; 20 leaves remainder 0 and repeats
  // stage 10, as there is no stage 0.
  const std::int32_t remainder = (stageNumber - stageTotal) % stageTotal;
  return *StageWiseDictionary().at(remainder == 0 ? stageTotal : remainder);
}

Fraction MasterDataManager::SynthesisedDailyHumanCountFraction(std::int32_t stageNumber) {
  // The days beyond the table are those of StageNumberToDayNumber: three stages, then four a day.
  // Their customers are counted as the table's days count theirs, so each day completes once.
  const std::int32_t stageTotal = MaxStageNumber();
  // With 10 stages, stage 12 has dayIndex 0 and a day of 11 to 13, where max() keeps out the
  // table's own stage 10. Stage 15 has dayIndex 1 and a day of 14 to 17.
  const std::int32_t dayIndex = (stageNumber - stageTotal) / 4;
  const std::int32_t first = std::max(stageTotal + 1, stageTotal + 4 * dayIndex);
  const std::int32_t last = stageTotal + 4 * dayIndex + 3;
  std::int32_t customers = 0;
  std::int32_t place = 0;
  for (std::int32_t stage = first; stage <= last; ++stage) {
    // Skipping before place is set leaves a VIP stage at 0. If only 12 of 11 to 13 repeats a VIP
    // stage, they get 1/2, 0/2 and 2/2.
    if (ReplayedStage(stage).IsVIP()) continue;
    ++customers;
    if (stage == stageNumber) place = customers;
  }
  // A day of VIP stages alone ends with its last stage, so that it too completes only once.
  if (customers == 0) return {stageNumber == last ? 1 : 0, 1};
  return {place, customers};
}

std::int32_t MasterDataManager::MaxOverStages(std::string_view propertyName,
                                              std::int32_t (StageMasterDataSchema::*member)() const) {
  // The result is kept under propertyName, so each getter needs a name of its own.
  return Lazy<std::int32_t>(propertyName, [this, member] {
    if (StageWiseDictionary().empty()) throw std::logic_error("The stage table is empty.");
    std::int32_t maximum = std::numeric_limits<std::int32_t>::min();
    for (const auto& [number, record] : StageWiseDictionary())
      maximum = std::max(maximum, ((*record).*member)());
    return maximum;
  });
}

std::vector<MasterDataManager::SkinStage> MasterDataManager::SkinStagesOf(
    const std::optional<std::string>& (StageMasterDataSchema::*skinName)() const) {
  std::vector<SkinStage> skinStages;
  for (const auto& [number, record] : StageWiseDictionary()) {
    const std::optional<std::string>& name = ((*record).*skinName)();
    if (name && !name->empty()) skinStages.emplace_back(number, *name);
  }
  return skinStages;
}

}  // namespace Brindle::Managers
