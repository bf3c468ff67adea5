/*
 * Checks small value structs: when a fraction counts as complete, how fractions compare and in
 * which order fields unpack. Fractions are judged by their stored fields, without division or
 * reduction.
 */
#include <gtest/gtest.h>

#include "game/Common/Structs/Fraction.h"
#include "game/Common/Structs/MeshMaterialIndicePair.h"
#include "game/Common/Structs/MeshRendererMaterialIndexPair.h"

namespace {

using Brindle::Common::Structs::Fraction;

TEST(FractionTest, CompleteWhenNumeratorEqualsDenominator) {
  // Only equality of the two fields counts: 0/0 is complete, while 3/2, though above one, is not.
  const struct {
    Fraction fraction;
    bool complete;
  } cases[] = {{{3, 3}, true}, {{0, 0}, true}, {{2, 3}, false}, {{3, 2}, false}, {{-1, -1}, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.fraction.Is1(), c.complete) << c.fraction.Numerator << "/" << c.fraction.Denominator;
  }
}

TEST(FractionTest, EqualityIsFieldByFieldAndItUnpacksInOrder) {
  EXPECT_EQ((Fraction{1, 2}), (Fraction{1, 2}));
  // These are equal as numbers but differ as fields. The inner parentheses keep the macro from
  // splitting its arguments at the commas in the braces.
  EXPECT_NE((Fraction{1, 2}), (Fraction{2, 4}));
  EXPECT_NE((Fraction{1, 2}), (Fraction{2, 1}));
  const auto [numerator, denominator] = Fraction{2, 5};
  EXPECT_EQ(numerator, 2);
  EXPECT_EQ(denominator, 5);
}

TEST(MaterialPairTest, UnpacksInFieldOrder) {
  const Brindle::Common::Structs::MeshMaterialIndicePair meshPair{nullptr, {1, 2}};
  const auto& [mesh, indices] = meshPair;
  EXPECT_EQ(mesh, nullptr);
  EXPECT_EQ(indices, (std::vector<std::int32_t>{1, 2}));
  const auto [renderer, index] = Brindle::Common::Structs::MeshRendererMaterialIndexPair{nullptr, 3};
  EXPECT_EQ(renderer, nullptr);
  EXPECT_EQ(index, 3);
}

}  // namespace
