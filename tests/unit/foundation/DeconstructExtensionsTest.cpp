/*
 * Unpacks vectors and a pair through structured bindings and checks which component lands in which
 * name. The components of each vector are distinct numbers, so two swapped ones would fail the
 * test. The two- and three-component vectors run x first.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/Extensions/DeconstructExtensions.h"

namespace {

using Brindle::Extensions::Deconstruct;

TEST(DeconstructExtensionsTest, VectorsUnpackInTheirDocumentedOrder) {
  const auto [x2, y2] = Deconstruct(engine::Vector2(1, 2));
  EXPECT_EQ(x2, 1);
  EXPECT_EQ(y2, 2);
  const auto [x3, y3, z3] = Deconstruct(engine::Vector3(1, 2, 3));
  EXPECT_EQ(x3, 1);
  EXPECT_EQ(y3, 2);
  EXPECT_EQ(z3, 3);
  // A 4D vector (x, y, z, w) = (1, 2, 3, 4) unpacks w first.
  const auto [w, x, y, z] = Deconstruct(engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(z, 3);
}

TEST(DeconstructExtensionsTest, PairsUnpackKeyThenValue) {
  const auto [key, value] = Deconstruct(std::pair<std::string, int>("coins", 750));
  EXPECT_EQ(key, "coins");
  EXPECT_EQ(value, 750);
}

}  // namespace
