/*
 * Covers the lookup of layer indices by name and a helper that makes a value once and keeps it in
 * a table. The layer tests share process-wide state, the engine's name table and the cached
 * indices, so a test that renames a layer has to put the names back. The StaticLazy tests each use
 * a table of their own and do not depend on order.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/LayerNames.h"
#include "game/Common/StaticLazy.h"
#include "game/Constants/CustomLayers.h"
#include "game/Constants/Layers.h"
#include "support/LogCapture.h"

namespace {

using Brindle::Constants::CustomLayers;
using Brindle::Constants::Layers;

// Layers caches for the whole process, so every test registers the custom layers before reading.
class LayersTest : public ::testing::Test {
 protected:
  // This runs before each layer test, and one test calls it again, so registering has to work when
  // the names are already present.
  void SetUp() override { CustomLayers::Register(); }
};

// read holds the accessor itself, not its result, so the lookup happens inside the test's loop and
// not while the table is built.
struct LayerCase {
  const char* name;
  int (*read)();
  int expected;
};

TEST_F(LayersTest, EveryLayerResolvesToItsEngineIndex) {
  // The indices skip 3, 6 and 7, so an expected value cannot be taken from the row's position.
  const LayerCase cases[] = {
      {"Default", Layers::Default, 0},
      {"TransparentFX", Layers::TransparentFX, 1},
      {"Ignore Raycast", Layers::IgnoreRaycast, 2},
      {"Water", Layers::Water, 4},
      {"UI", Layers::UI, 5},
      {"Item", Layers::Item, 8},
      {"ConveyorBelt", Layers::ConveyorBelt, 9},
      {"ConveyorWall", Layers::ConveyorWall, 10},
      {"ConveyorSensor", Layers::ConveyorSensor, 11},
      {"DespawnArea", Layers::DespawnArea, 12},
      {"Human", Layers::Human, 13},
      {"CurlingStone", Layers::CurlingStone, 14},
      {"CurlingFloor", Layers::CurlingFloor, 15},
      {"CurlingTarget", Layers::CurlingTarget, 16},
      {"CurlingWall", Layers::CurlingWall, 17},
      {"CurlingStoneWallTrigger", Layers::CurlingStoneWallTrigger, 18},
      {"CurlingStoneTargetTrigger", Layers::CurlingStoneTargetTrigger, 19},
      {"Particle", Layers::Particle, 20},
      {"CollideAll", Layers::CollideAll, 21},
      {"CollideWithoutSelf", Layers::CollideWithoutSelf, 22},
      {"RaycastOnly", Layers::RaycastOnly, 23},
      {"CollideSelf", Layers::CollideSelf, 24},
  };
  for (const LayerCase& c : cases) {
    EXPECT_EQ(c.read(), c.expected) << c.name;
    // The reverse lookup checks the engine's exact spelling, such as the space in "Ignore
    // Raycast", which the accessor's name does not show.
    EXPECT_EQ(engine::LayerNames::LayerToName(c.expected), c.name);
  }
}

TEST_F(LayersTest, ReadingTwiceAsksTheEngineOnce) {
  const int first = Layers::CurlingWall();
  // ASSERT ends the test here if the index is wrong, before any engine name is changed.
  ASSERT_EQ(first, 17);
  // Move the name elsewhere in the engine: a second lookup would now find 30.
  engine::LayerNames::SetName(17, "");
  engine::LayerNames::SetName(30, "CurlingWall");
  // This guards the premise: if the rename had no effect, a fresh lookup would still give 17 and
  // the test would pass without proving that the index is cached.
  ASSERT_EQ(engine::LayerNames::NameToLayer("CurlingWall"), 30);
  const int second = Layers::CurlingWall();
  // Index 30 is cleared before registering again, so that later tests do not find the name at two
  // indices.
  engine::LayerNames::SetName(30, "");
  CustomLayers::Register();
  EXPECT_EQ(second, 17);
}

TEST(StaticLazyTest, MakesTheValueOnceAndReturnsItAfterwards) {
  Brindle::Common::LazyBackingDictionary table;
  int calls = 0;
  const std::function<std::string()> make = [&] { return "made " + std::to_string(++calls); };
  // The number in the text is the run count. Asking again for "Name" returns the stored "made 1",
  // while "Other" is a separate entry and causes the second run.
  EXPECT_EQ(Brindle::Common::StaticLazy<std::string>(table, make, "Name"), "made 1");
  EXPECT_EQ(Brindle::Common::StaticLazy<std::string>(table, make, "Name"), "made 1");
  EXPECT_EQ(Brindle::Common::StaticLazy<std::string>(table, make, "Other"), "made 2");
  EXPECT_EQ(calls, 2);
}

TEST(StaticLazyTest, MissingArgumentsRaiseFixedTextsWithoutLogging) {
  Brindle::Common::LazyBackingDictionary table;
  // Declared ahead of both failing calls, so that an entry logged by either one counts.
  testsupport::LogCapture log;
  const std::function<int()> make = [] { return 1; };
  try {
    Brindle::Common::StaticLazy<int>(table, make, "");
    FAIL() << "an empty property name was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "propertyName must be designated.");
  }
  try {
    Brindle::Common::StaticLazy<int>(table, std::function<int()>(), "Name");
    FAIL() << "a missing initializer was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "initializer must be not null.");
  }
  // Both checks come before the table is touched.
  EXPECT_TRUE(table.empty());
  EXPECT_TRUE(log.entries.empty());
}

TEST(StaticLazyTest, AFailingInitializerStoresNothingSoTheNextAccessRetries) {
  Brindle::Common::LazyBackingDictionary table;
  bool fail = true;
  // The flag is captured by reference: the same function throws at first and returns 7 once fail
  // is cleared.
  const std::function<int()> make = [&] {
    if (fail) throw std::runtime_error("not yet");
    return 7;
  };
  EXPECT_THROW(Brindle::Common::StaticLazy<int>(table, make, "Name"), std::runtime_error);
  // An entry inserted before the initializer ran would be left behind here, and the next access
  // would find it instead of trying again.
  EXPECT_TRUE(table.empty());
  fail = false;
  EXPECT_EQ(Brindle::Common::StaticLazy<int>(table, make, "Name"), 7);
}

TEST(StaticLazyTest, AStoredValueOfAnotherTypeIsAnError) {
  Brindle::Common::LazyBackingDictionary table;
  Brindle::Common::StaticLazy<int>(table, std::function<int()>([] { return 1; }), "Name");
  // The entry is found by name alone, and the type is no part of the key. The stored int is
  // therefore met under "Name", and the cast fails instead of the string initializer adding a
  // second value.
  EXPECT_THROW(Brindle::Common::StaticLazy<std::string>(
                   table, std::function<std::string()>([] { return "x"; }), "Name"),
               std::bad_any_cast);
}

}  // namespace
