#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/Attributes/ShelfAttribute.h"

namespace Brindle::Schemas {

// One goods level: its price, the shelf material, and per shelf position the shelf template placed
// there (empty leaves the position empty). Each shelf column's name is also its position object's name.
struct GoodsUpdationMasterDataSchema {
  std::int32_t Level = 0;
  std::int32_t Cost = 0;
  std::string ShelfMaterial;
  std::string S11;
  std::string S12;
  std::string S13;
  std::string S21;
  std::string S22;
  std::string S23;
  std::string S31;
  std::string S32;
  std::string S33;
  std::string S41;
  std::string S42;
  std::string S43;
  std::string S51;
  std::string S52;
  std::string S53;
  std::string V61A;
  std::string V61B;
  std::string V62A;
  std::string V62B;
  std::string V63A;
  std::string V63B;
  std::string Frozen231;
  std::string Meats451A;
  std::string Meats451B;
  std::string Fish452A;
  std::string Fish452B;
  std::string Trolleys453;
  std::string Wall;
};

}  // namespace Brindle::Schemas

// The twenty-eight shelf columns, in authored order; Level, Cost and ShelfMaterial are not shelves.
template <>
struct Brindle::Attributes::ShelfAttribute<Brindle::Schemas::GoodsUpdationMasterDataSchema> {
  using Goods = Brindle::Schemas::GoodsUpdationMasterDataSchema;
  static constexpr std::array<ShelfColumn<Goods>, 28> Columns = {{
      {"S11", &Goods::S11},
      {"S12", &Goods::S12},
      {"S13", &Goods::S13},
      {"S21", &Goods::S21},
      {"S22", &Goods::S22},
      {"S23", &Goods::S23},
      {"S31", &Goods::S31},
      {"S32", &Goods::S32},
      {"S33", &Goods::S33},
      {"S41", &Goods::S41},
      {"S42", &Goods::S42},
      {"S43", &Goods::S43},
      {"S51", &Goods::S51},
      {"S52", &Goods::S52},
      {"S53", &Goods::S53},
      {"V61A", &Goods::V61A},
      {"V61B", &Goods::V61B},
      {"V62A", &Goods::V62A},
      {"V62B", &Goods::V62B},
      {"V63A", &Goods::V63A},
      {"V63B", &Goods::V63B},
      {"Frozen231", &Goods::Frozen231},
      {"Meats451A", &Goods::Meats451A},
      {"Meats451B", &Goods::Meats451B},
      {"Fish452A", &Goods::Fish452A},
      {"Fish452B", &Goods::Fish452B},
      {"Trolleys453", &Goods::Trolleys453},
      {"Wall", &Goods::Wall},
  }};
};
