#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "support/TestGame.h"
#include "unit/gamedata/TestTables.h"

namespace flow {

// A hand-made group of three days:
//   day 1: stages 1, 2, VIP 3, 4 (rewards "ScannerBlue"; last customer of the day)
//   day 2: stages 5, 6 (rewards "CartRed"), 7
//   day 3: stages 8, 9, 10 (four stages after the last skin stage: the gauge is full, nothing is won)
//   day 4: stages 11, 12
// Upgrades cost far more than the tests ever earn, unless cheapUpgrade.
inline auto ThreeDayGroup(bool cheapUpgrade = false) {
  using gamedata::StageRow;
  const std::int32_t firstUpgrade = cheapUpgrade ? 10 : 1000000;
  return gamedata::OnlyGroup(
      gamedata::MakeGroup("TestFlow",
                          {StageRow{1}, StageRow{1}, StageRow{1, true}, StageRow{1, false, "ScannerBlue"},
                           StageRow{2}, StageRow{2, false, "", "CartRed"}, StageRow{2}, StageRow{3},
                           StageRow{3}, StageRow{3}, StageRow{4}, StageRow{4}},
                          {0, firstUpgrade}, {0, firstUpgrade}, {0, firstUpgrade}));
}

// Stores values as an earlier launch of this version would have, so the flow starts mid-game.
inline void StoreBefore(const std::filesystem::path& saveDirectory,
                        std::initializer_list<std::pair<const char*, int>> values) {
  testsupport::StoredSave::Of("TestFlow", values).WriteTo(saveDirectory);
}

}  // namespace flow
