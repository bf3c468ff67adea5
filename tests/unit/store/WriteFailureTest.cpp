#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "InstrumentedVfs.h"
#include "engine/core/FatalError.h"
#include "engine/store/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

using engine::store::KeyValueStore;
using engine::store::StoreWriteError;
using testing::HasSubstr;

class WriteFailureTest : public testing::Test {
 protected:
  std::unique_ptr<KeyValueStore> Open() { return KeyValueStore::Open(_file); }

  testsupport::TempDir _directory;
  const std::filesystem::path _file = _directory.Path() / "player.db";
};

// A full disk: the write throws a fatal error naming the save and the cause, the save keeps what it held,
// and no later write gets in, even once the disk has room again.
TEST_F(WriteFailureTest, AFailedWriteIsFatalAndStopsEveryLaterWrite) {
  InstrumentedVfs vfs;
  {
    auto store = Open();
    store->SetInt("CoinCount", 100);
    store->SetInt("StageCount", 4);
    vfs.FailWrites(true);
    try {
      store->SetInt("CoinCount", 850);
      FAIL() << "the write did not fail";
    } catch (const StoreWriteError& error) {
      EXPECT_NE(dynamic_cast<const engine::FatalError*>(&error), nullptr);
      EXPECT_THAT(error.what(), HasSubstr(_file.string()));
      EXPECT_THAT(error.what(), HasSubstr("database or disk is full"));
    }
    vfs.FailWrites(false);
    EXPECT_THROW(store->SetInt("StageCount", 5), StoreWriteError);
    EXPECT_THROW(store->SetString("ScannerSkinName", "ScannerGold"), StoreWriteError);
    EXPECT_THROW(store->DeleteAll(), StoreWriteError);
    ASSERT_TRUE(store->WriteFailure());
    EXPECT_THAT(*store->WriteFailure(), HasSubstr("database or disk is full"));
    EXPECT_EQ(store->GetInt("CoinCount", -1), 100);
  }
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("CoinCount", -1), 100);
  EXPECT_EQ(reopened->GetInt("StageCount", -1), 4);
  EXPECT_FALSE(reopened->HasKey("ScannerSkinName"));
  EXPECT_FALSE(reopened->WriteFailure());
}

// Another process holding the database: the write gives up after the busy wait instead of hanging.
TEST_F(WriteFailureTest, ALockedDatabaseFailsTheWriteInsteadOfWaitingForEver) {
  auto store = Open();
  store->SetInt("CoinCount", 100);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(_file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  try {
    store->SetInt("CoinCount", 850);
    ADD_FAILURE() << "the write did not fail";
  } catch (const StoreWriteError& error) {
    EXPECT_THAT(error.what(), HasSubstr("database is locked"));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(store->GetInt("CoinCount", -1), 100);
  EXPECT_THROW(store->SetInt("CoinCount", 850), StoreWriteError);
}

}  // namespace
