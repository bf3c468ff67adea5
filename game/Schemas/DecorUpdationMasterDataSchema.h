#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Brindle::Schemas {

// One decor level: its price and, per decoration category, the template shown at that level.
struct DecorUpdationMasterDataSchema {
  // One decoration category: its property name and the member holding its template name.
  struct Column {
    std::string_view Name;
    std::string DecorUpdationMasterDataSchema::*Member;
  };

  std::int32_t Level = 0;
  std::int32_t Cost = 0;
  std::string DustBox;
  std::string Boards;
  std::string PennantsAndPictures;
  std::string Clock;
  std::string Lights;
  std::string FlagsAndFans;
  std::string Plants;
  std::string ArcadeGames1;
  std::string ArcadeGames2;
  std::string ArcadeGames3;
  std::string ArcadeGames4;
  std::string ArcadeGames5;
  std::string Billiards;
  std::string Animals;
  std::string Stands;
  std::string Benches;
  std::string TablesAndChairs1;
  std::string TablesAndChairs2;
  std::string TablesAndChairs3;

  // The nineteen categories in authored order.
  static const std::array<Column, 19> Columns;
};

}  // namespace Brindle::Schemas
