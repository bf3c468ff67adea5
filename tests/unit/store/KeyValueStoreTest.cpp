/*
 * Checks the store's contract for values: types and contents survive reopening, a read of the
 * wrong type gives the fallback, and deletions last. Tests write through one store, close it by
 * leaving a scope, and read through a new one, so that results come from the file. RawDatabase
 * serves as an independent second connection, both to inspect what was stored and to plant values
 * the store itself would not write.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "RawDatabase.h"
#include "engine/store/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::store::KeyValueStore;

class KeyValueStoreTest : public testing::Test {
 protected:
  // Each call makes a separate store on the same file; the earlier one closes when its pointer is
  // destroyed.
  std::unique_ptr<KeyValueStore> Open() { return KeyValueStore::Open(_file); }

  testsupport::TempDir _directory;
  const std::filesystem::path _file = _directory.Path() / "player.db";
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopeningWithTheirTypes) {
  // The explicit length keeps the embedded zero byte; without it the string would end after "a".
  const std::string withNul("a\0b", 3);
  const std::string longText(100000, 'x');
  // Used as key and value. Pasted into SQL text, its quote would end the literal and run the rest
  // as a statement.
  const std::string injection = "x'); DROP TABLE prefs; --";
  {
    auto store = Open();
    for (const int value : {0, -1, 7, INT_MIN, INT_MAX}) store->SetInt("int" + std::to_string(value), value);
    store->SetString("empty", "");
    store->SetString("utf8", "Kasse \xE2\x82\xAC 5");
    store->SetString("nul", withNul);
    store->SetString("long", longText);
    store->SetString(injection, injection);
    // A default string_view has a null data pointer, unlike "". It must still be stored as an
    // empty text key and not as NULL, which the typeof(key) query at the end confirms.
    store->SetString(std::string_view{}, "value under the empty key");
    store->SetInt("changes", 1);
    store->SetInt("changes", 2);
    store->SetInt("becomesText", 5);
    store->SetString("becomesText", "five");
  }
  auto store = Open();
  for (const int value : {0, -1, 7, INT_MIN, INT_MAX})
    EXPECT_EQ(store->GetInt("int" + std::to_string(value), 99), value);
  EXPECT_EQ(store->GetString("empty", "fallback"), "");
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("utf8", ""), "Kasse \xE2\x82\xAC 5");
  EXPECT_EQ(store->GetString("nul", ""), withNul);
  EXPECT_EQ(store->GetString("long", ""), longText);
  EXPECT_EQ(store->GetString(injection, ""), injection);
  EXPECT_EQ(store->GetString("", ""), "value under the empty key");
  EXPECT_EQ(store->GetInt("changes", 0), 2);
  EXPECT_EQ(store->GetString("becomesText", ""), "five");
  // The later SetString replaced the integer, so an integer read finds text and returns its
  // fallback.
  EXPECT_EQ(store->GetInt("becomesText", -3), -3);
  EXPECT_EQ(store->Path(), _file);

  RawDatabase raw(_file);
  EXPECT_EQ(raw.QueryText("SELECT typeof(value) FROM prefs WHERE key = 'int7'"), "integer");
  EXPECT_EQ(raw.QueryText("SELECT typeof(value) FROM prefs WHERE key = 'utf8'"), "text");
  EXPECT_EQ(raw.QueryText("SELECT typeof(key) FROM prefs WHERE value = 'value under the empty key'"), "text");
}

TEST_F(KeyValueStoreTest, FallbackWhenMissingOrOfTheOtherType) {
  auto store = Open();
  store->SetInt("coins", 12);
  store->SetString("digits", "12");
  EXPECT_EQ(store->GetInt("missing", 5), 5);
  EXPECT_EQ(store->GetString("missing", "none"), "none");
  // No conversion in either direction: the integer 12 is not read as "12", nor the text "12" as
  // 12.
  EXPECT_EQ(store->GetString("coins", "none"), "none");
  EXPECT_EQ(store->GetInt("digits", -1), -1);
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_TRUE(store->HasKey("coins"));
  EXPECT_TRUE(store->HasKey("digits"));
}

TEST_F(KeyValueStoreTest, ValuesWrittenByOtherToolsReadSafely) {
  // Opened and closed at once, just to create the prefs table that the INSERT below needs.
  Open();
  {
    RawDatabase raw(_file);
    raw.Execute(
        "INSERT INTO prefs(key, value) VALUES ('huge', 9223372036854775807), ('tiny', -9223372036854775808),"
        " ('justAbove', 2147483648), ('justBelow', -2147483649), ('real', 1.5), ('blob', x'00ff'), ('null', "
        "NULL)");
  }
  testsupport::LogCapture log;
  auto store = Open();
  // Integers beyond the int range are clamped to the nearest limit: 2147483648 reads as
  // 2147483647, and -2147483649 as -2147483648.
  EXPECT_EQ(store->GetInt("huge", 0), INT_MAX);
  EXPECT_EQ(store->GetInt("justAbove", 0), INT_MAX);
  EXPECT_EQ(store->GetInt("tiny", 0), INT_MIN);
  EXPECT_EQ(store->GetInt("justBelow", 0), INT_MIN);
  // A real is not truncated to 1; it counts as another type and gives the fallback.
  EXPECT_EQ(store->GetInt("real", 3), 3);
  EXPECT_EQ(store->GetString("blob", "b"), "b");
  EXPECT_EQ(store->GetString("null", "n"), "n");

  // All() keeps the full integer and leaves out what it cannot represent, saying so.
  const auto all = store->All();
  const std::map<std::string, KeyValueStore::Value> expected = {{"huge", INT64_MAX},
                                                                {"justAbove", std::int64_t{2147483648}},
                                                                {"justBelow", std::int64_t{-2147483649}},
                                                                {"tiny", INT64_MIN}};
  EXPECT_EQ(all, expected);
  // One warning each for real, blob and null. As the capture began before the reads above, the
  // exact count also shows that clamping and fallbacks logged nothing.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 3u);
}

TEST_F(KeyValueStoreTest, AllListsEveryKeyWithItsValue) {
  auto store = Open();
  EXPECT_TRUE(store->All().empty());
  store->SetInt("coins", 750);
  store->SetString("skin", "Scanner_02");
  store->SetInt("stage", 3);
  // Integers come back from All() as 64-bit values, so the expected numbers must have that type to
  // compare equal.
  const std::map<std::string, KeyValueStore::Value> expected = {
      {"coins", std::int64_t{750}}, {"skin", std::string("Scanner_02")}, {"stage", std::int64_t{3}}};
  EXPECT_EQ(store->All(), expected);
}

TEST_F(KeyValueStoreTest, DeletionsArePersistent) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetString("c", "3");
    store->DeleteKey("b");
    // Deleting a key that does not exist must pass quietly.
    store->DeleteKey("never stored");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("b", -1), -1);
  }
  {
    auto store = Open();
    // Of a, b and c only b was deleted.
    EXPECT_EQ(store->All().size(), 2u);
    EXPECT_FALSE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
    // The store stays usable after DeleteAll, and only this later value may be found on reopening.
    store->SetInt("afterwards", 4);
  }
  auto store = Open();
  const std::map<std::string, KeyValueStore::Value> expected = {{"afterwards", std::int64_t{4}}};
  EXPECT_EQ(store->All(), expected);
}

// A read that was left open would keep the next write from committing; a second connection must see it.
TEST_F(KeyValueStoreTest, WritesAfterReadsAreVisibleToOtherConnections) {
  auto store = Open();
  store->SetInt("coins", 1);
  EXPECT_EQ(store->GetInt("coins", 0), 1);
  EXPECT_TRUE(store->HasKey("coins"));
  EXPECT_EQ(store->All().size(), 1u);
  store->SetInt("coins", 2);
  RawDatabase raw(_file);
  // The store is still open here, so seeing "2" means the second write was committed, not held
  // back by an unfinished read.
  EXPECT_EQ(raw.QueryText("SELECT value FROM prefs WHERE key = 'coins'"), "2");
}

}  // namespace
