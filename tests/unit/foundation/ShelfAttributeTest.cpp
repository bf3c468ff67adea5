/*
 * Marks two of a row's three string columns through a template specialization and checks that a
 * loop over the marked columns reads just those, in array order. Compile-time checks cover the
 * detection of marked and unmarked row types.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/Attributes/ShelfAttribute.h"

namespace {

using Brindle::Attributes::HasShelfColumns;
using Brindle::Attributes::ShelfAttribute;
using Brindle::Attributes::ShelfColumn;
using ::testing::ElementsAre;

// A cut-down upgrade row: two shelf columns and a plain one in between.
struct SampleRow {
  std::string S11;
  std::string ShelfMaterial;
  std::string Wall;
};

struct UnmarkedRow {
  std::string S11;
};

}  // namespace

// A specialization must be declared in a namespace that encloses its template, so the unnamed
// namespace closes before it and reopens after it.
template <>
struct Brindle::Attributes::ShelfAttribute<SampleRow> {
  static constexpr std::array<ShelfColumn<SampleRow>, 2> Columns = {
      {{"S11", &SampleRow::S11}, {"Wall", &SampleRow::Wall}}};
};

namespace {

static_assert(HasShelfColumns<SampleRow>);
static_assert(!HasShelfColumns<UnmarkedRow>);

TEST(ShelfAttributeTest, OnlyTheMarkedColumnsAreReadAsShelvesInOrder) {
  // "wood" sits in the unmarked column and must not appear, while the empty Wall still yields a
  // slot.
  const SampleRow row{"shelfA", "wood", ""};
  std::vector<std::pair<std::string, std::string>> slots;
  for (const auto& column : ShelfAttribute<SampleRow>::Columns)
    slots.emplace_back(column.Name, column.Read(row));
  EXPECT_THAT(slots, ElementsAre(std::pair<std::string, std::string>("S11", "shelfA"),
                                 std::pair<std::string, std::string>("Wall", "")));
}

}  // namespace
