#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace Brindle::Attributes {

// One column of a table row marked as a shelf: its property name (which is also the name of the
// slot object in the supermarket) and the row member that holds the shelf template's name.
template <class Row>
struct ShelfColumn {
  std::string_view Name;
  std::string Row::*Member;

  // The column's value in row; empty text when the slot stays empty.
  const std::string& Read(const Row& row) const { return row.*Member; }
};

// The shelf mark. C++ has no attributes that code can enumerate, so a row type marks its shelf
// columns by specialising this trait with a static `Columns` table of ShelfColumn<Row>, listed in
// declaration order. Columns left out of the table are not shelves.
template <class Row>
struct ShelfAttribute;

// True for row types that mark shelf columns.
template <class Row>
concept HasShelfColumns = requires {
  {ShelfAttribute<Row>::Columns.size()};
  { *ShelfAttribute<Row>::Columns.begin() } -> std::convertible_to<const ShelfColumn<Row>&>;
};

}  // namespace Brindle::Attributes
