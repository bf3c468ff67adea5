/*
 * Exercises two map helpers: one fills a missing entry on demand, the other builds a map from a
 * sequence through a key function. A call counter and hand-computed keys show when the callback
 * runs and what is stored.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Extensions/DictionaryExtensions.h"

namespace {

using namespace Brindle::Extensions;

TEST(DictionaryExtensionsTest, GetValueOrInitializeCallsTheInitializerOnlyForAMissingKey) {
  std::map<std::string, int> dictionary = {{"kept", 1}};
  int calls = 0;
  // The run count is part of the value: the first run gives 101 and a second would give 102, so an
  // extra call also shows in the result.
  auto make = [&] { return 100 + ++calls; };
  EXPECT_EQ(GetValueOrInitialize(dictionary, "kept", make), 1);
  EXPECT_EQ(GetValueOrInitialize(dictionary, "new", make), 101);
  EXPECT_EQ(GetValueOrInitialize(dictionary, "new", make), 101);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dictionary.at("new"), 101);
  // The result is the stored entry itself.
  GetValueOrInitialize(dictionary, "new", make) = 5;
  EXPECT_EQ(dictionary.at("new"), 5);
}

TEST(DictionaryExtensionsTest, ToDictionaryKeysEachElementWithItsIndex) {
  const std::vector<std::string> names = {"cart", "scanner"};
  const auto byKey =
      ToDictionary(names, [](const std::string& name, int index) { return name + std::to_string(index); });
  EXPECT_EQ(byKey.size(), 2u);
  EXPECT_EQ(byKey.at("cart0"), "cart");
  EXPECT_EQ(byKey.at("scanner1"), "scanner");
}

TEST(DictionaryExtensionsTest, ToDictionaryRejectsADuplicateKey) {
  const std::vector<int> values = {1, 2, 3};
  // The keys are 1, 0, 1, so the third element repeats the first one's key. That throws instead of
  // overwriting.
  EXPECT_THROW(ToDictionary(values, [](int value, int) { return value % 2; }), std::invalid_argument);
}

}  // namespace
