/*
 * Pins the integers behind the game's enums in two steps. Compile-time checks fix the underlying
 * type, then one table compares enumerators with literal numbers and reports a mismatch by name.
 * The table is written by hand, so a new enumerator is not covered until it gets a row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "game/Common/Utils/DebugUtil.h"
#include "game/Enums/CurlingJackpotStateType.h"
#include "game/Enums/GameStateType.h"
#include "game/Enums/MiniGameStateType.h"
#include "game/Enums/SceneStateType.h"
#include "game/Enums/SkinType.h"

namespace {

using namespace Brindle::Enums;
using Mode = Brindle::Common::Utils::DebugUtil::Mode;

// Turns an enumerator of any enum type into its number, so values of six different types fit into
// one array. The explicit cast works for scoped and unscoped enums alike.
template <class E>
constexpr std::int32_t Value(E e) {
  return static_cast<std::int32_t>(e);
}

// The table below cannot catch a changed width, because it compares after a cast: an enum narrowed
// to 16 bits would still give 1001 and pass. These checks stop the build instead.
static_assert(std::is_same_v<std::underlying_type_t<SceneStateType>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<MiniGameStateType>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<GameStateType>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<SkinType>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<CurlingJackpotStateType>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<Mode>, std::int32_t>);

// One row of the table: actual is taken from the enum, expected is a literal, and name serves only
// the failure message.
struct EnumCase {
  const char* name;
  std::int32_t actual;
  std::int32_t expected;
};

// These numbers are stored in player saves and authored in the stage tables: they must never move.
TEST(EnumsTest, EveryValueKeepsItsStoredNumber) {
  // The expected numbers are spelled out and not derived from the row's position, since the
  // mini-game values have gaps and do not rise steadily: 9001 is followed by 1101 and 1201. Some
  // names carry a prefix because enumerators repeat across types: plain "Scanning" is 1001, while
  // "GameState Scanning" is 2.
  const EnumCase cases[] = {
      {"Title", Value(SceneStateType::Title), 0},
      {"InGame", Value(SceneStateType::InGame), 1},
      {"ResultDefeat", Value(SceneStateType::ResultDefeat), 2},
      {"ResultVictory", Value(SceneStateType::ResultVictory), 3},
      {"RewardSkin", Value(SceneStateType::RewardSkin), 4},
      {"RewardItem", Value(SceneStateType::RewardItem), 5},
      {"DailyReward", Value(SceneStateType::DailyReward), 6},
      {"ChangeSkin", Value(SceneStateType::ChangeSkin), 7},
      {"UpdateInterior", Value(SceneStateType::UpdateInterior), 8},
      {"Scanning", Value(MiniGameStateType::Scanning), 1001},
      {"ScanningVIP", Value(MiniGameStateType::ScanningVIP), 1002},
      {"Curling", Value(MiniGameStateType::Curling), 2001},
      {"Sorting", Value(MiniGameStateType::Sorting), 3001},
      {"Shelving", Value(MiniGameStateType::Shelving), 3002},
      {"Stacking", Value(MiniGameStateType::Stacking), 4001},
      {"Collecting", Value(MiniGameStateType::Collecting), 5001},
      {"Distributing", Value(MiniGameStateType::Distributing), 6001},
      {"Catching", Value(MiniGameStateType::Catching), 7001},
      {"Matching", Value(MiniGameStateType::Matching), 8001},
      {"Aligning", Value(MiniGameStateType::Aligning), 9001},
      {"Gathering", Value(MiniGameStateType::Gathering), 1101},
      {"Wiping", Value(MiniGameStateType::Wiping), 1201},
      {"GameState None", Value(GameStateType::None), 0},
      {"Holding", Value(GameStateType::Holding), 1},
      {"GameState Scanning", Value(GameStateType::Scanning), 2},
      {"SceneTransition", Value(GameStateType::SceneTransition), 3},
      {"Scanner", Value(SkinType::Scanner), 0},
      {"Cart", Value(SkinType::Cart), 1},
      {"BeforeInGame", Value(CurlingJackpotStateType::BeforeInGame), 0},
      {"CameraTweening", Value(CurlingJackpotStateType::CameraTweening), 1},
      {"WaitingInput", Value(CurlingJackpotStateType::WaitingInput), 2},
      {"Pulling", Value(CurlingJackpotStateType::Pulling), 3},
      {"Moving", Value(CurlingJackpotStateType::Moving), 4},
      {"WallCollided", Value(CurlingJackpotStateType::WallCollided), 5},
      {"AlmostStopped", Value(CurlingJackpotStateType::AlmostStopped), 6},
      {"Stopped", Value(CurlingJackpotStateType::Stopped), 7},
      {"Finished", Value(CurlingJackpotStateType::Finished), 8},
      {"Mode Log", Value(Mode::Log), 0},
      {"Mode Warning", Value(Mode::Warning), 1},
      {"Mode Error", Value(Mode::Error), 2},
  };
  // EXPECT_EQ carries on after a mismatch, so a single run lists all the values that moved.
  for (const EnumCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

}  // namespace
