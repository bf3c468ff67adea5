#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "FileBytes.h"
#include "InstrumentedVfs.h"
#include "RawDatabase.h"
#include "engine/store/KeyValueStore.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace {

using engine::store::KeyValueStore;
using engine::store::StoreError;
namespace fs = std::filesystem;

class DurabilityTest : public testing::Test {
 protected:
  testsupport::TempDir _directory;
  const fs::path _file = _directory.Path() / "player.db";
};

TEST_F(DurabilityTest, ValueWrittenJustBeforeAKillIsThereAfterwards) {
  KeyValueStore::Open(_file)->SetInt("coins", 10);
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      auto store = KeyValueStore::Open(_file);
      store->SetInt("coins", 1234);
      ::raise(SIGKILL);
    } catch (...) {
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed before it was killed";

  // The killed process never checkpointed: the value lives in the log, as a crash leaves it.
  EXPECT_TRUE(fs::exists(_file.string() + "-wal"));
  RawDatabase raw(_file);
  EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.QueryText("SELECT value FROM prefs WHERE key = 'coins'"), "1234");
  EXPECT_EQ(KeyValueStore::Open(_file)->GetInt("coins", 0), 1234);
}

// synchronous is a setting of one connection, invisible to any other, and SQLite's default is already FULL,
// so asking a second connection would prove nothing. What FULL means in WAL mode is that every commit
// syncs the log; NORMAL syncs it only at checkpoints. That is what is counted here.
TEST_F(DurabilityTest, EveryWriteSyncsTheLogBeforeReturning) {
  InstrumentedVfs vfs;
  {
    RawDatabase control(_directory.Path() / "control.db");
    control.Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE t(x)");
    vfs.ResetCount();
    control.Execute("INSERT INTO t VALUES (1)");
    ASSERT_EQ(vfs.LogSyncs(), 0) << "the counter cannot tell FULL from NORMAL";
  }
  auto store = KeyValueStore::Open(_file);
  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"SetInt", [&] { store->SetInt("coins", 1); }},
      {"SetString", [&] { store->SetString("name", "Ada"); }},
      {"DeleteKey", [&] { store->DeleteKey("coins"); }},
      {"DeleteAll", [&] { store->DeleteAll(); }},
  };
  for (const auto& [name, write] : writes) {
    vfs.ResetCount();
    write();
    EXPECT_GE(vfs.LogSyncs(), 1) << name;
  }
  vfs.ResetCount();
  store->GetInt("coins", 0);
  EXPECT_EQ(vfs.LogSyncs(), 0) << "a read synced the log";
}

// A value already on disk needs no sync to be durable; the same number or text in the other type is a
// change and is written.
TEST_F(DurabilityTest, RewritingTheStoredValueSyncsNothingAndAChangedTypeIsWritten) {
  InstrumentedVfs vfs;
  auto store = KeyValueStore::Open(_file);
  store->SetInt("coins", 7);
  store->SetString("name", "Ada");
  struct Write {
    const char* name;
    std::function<void()> write;
    bool syncs;
  };
  const std::vector<Write> writes = {
      {"same integer", [&] { store->SetInt("coins", 7); }, false},
      {"same text", [&] { store->SetString("name", "Ada"); }, false},
      {"integer as text", [&] { store->SetString("coins", "7"); }, true},
      {"text back to integer", [&] { store->SetInt("coins", 7); }, true},
      {"other integer", [&] { store->SetInt("coins", 8); }, true},
  };
  for (const Write& write : writes) {
    vfs.ResetCount();
    write.write();
    EXPECT_EQ(vfs.LogSyncs() > 0, write.syncs) << write.name;
  }
  RawDatabase raw(_file);
  EXPECT_EQ(raw.QueryText("SELECT typeof(value) || ':' || value FROM prefs WHERE key = 'coins'"),
            "integer:8");
}

// The file is taken away under the open store; a write must not claim to have reached it.
TEST_F(DurabilityTest, WriteToAFileThatWasTakenAwayFails) {
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> removals = {
      {"deleted", [](const fs::path& file) { fs::remove(file); }},
      {"renamed", [](const fs::path& file) { fs::rename(file, file.string() + ".elsewhere"); }},
  };
  for (const auto& [name, remove] : removals) {
    SCOPED_TRACE(name);
    testsupport::TempDir directory;
    const fs::path file = directory.Path() / "player.db";
    auto store = KeyValueStore::Open(file);
    store->SetInt("coins", 1);
    remove(file);
    EXPECT_THROW(store->SetInt("coins", 2), StoreError);
    EXPECT_THROW(store->SetString("name", "x"), StoreError);
    EXPECT_THROW(store->DeleteKey("coins"), StoreError);
    EXPECT_THROW(store->DeleteAll(), StoreError);
  }
}

TEST_F(DurabilityTest, WriteThatDoesNotFitOnDiskFailsAndKeepsTheOldValue) {
  auto store = KeyValueStore::Open(_file);
  store->SetString("name", "old");
  const auto logSize = fs::file_size(_file.string() + "-wal");
  {
    const testsupport::FileSizeLimit limit(logSize + 8192);
    try {
      store->SetString("name", std::string(200000, 'n'));
      ADD_FAILURE() << "the write reported success";
    } catch (const StoreError& error) {
      EXPECT_NE(std::string(error.what()).find(_file.string()), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(store->GetString("name", ""), "old");
  store.reset();
  EXPECT_EQ(KeyValueStore::Open(_file)->GetString("name", ""), "old");
}

}  // namespace
