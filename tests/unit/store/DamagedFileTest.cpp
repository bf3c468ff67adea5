/*
 * Checks what opening a key-value store does with a file it cannot use: the file and its -wal and
 * -shm companions are renamed with one shared .corrupt- suffix, and a fresh store starts at the
 * old path. Each test builds its files in a temporary directory of its own, calls
 * KeyValueStore::Open, then finds the moved file by its name prefix and compares bytes with what
 * was written. The last two tests hold the other side: a zero-length file and a healthy database
 * with additional tables stay in place without a warning.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "RawDatabase.h"
#include "engine/store/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::store::KeyValueStore;
namespace fs = std::filesystem;

// Every entry of the directory whose name starts with prefix.
std::vector<fs::path> EntriesStartingWith(const fs::path& directory, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test. Companions such as player.db-wal.corrupt-... therefore do not match
    // "player.db.corrupt-".
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

// Whole seconds since the epoch, the number TakenNameTest expects in the first name the store
// tries.
std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The bytes of a small healthy store file, with everything folded into the main file.
std::string HealthyStoreBytes(const fs::path& scratch) {
  {
    auto store = KeyValueStore::Open(scratch);
    // 200 values of 100 bytes make at least 20,000 bytes, so the file spans several 4096-byte
    // pages and the cases below can cut or overwrite past the first one.
    for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
  }
  // Must come after the scope above: closing the last connection is what makes SQLite fold the log
  // into the main file.
  return ReadBytes(scratch);
}

// One way of spoiling a store file. The name also becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct DamageCase {
  const char* name;
  // Writes the damaged file at the given path; a scratch path is free for building it.
  std::function<void(const fs::path& file, const fs::path& scratch)> make;

  // Names the case in failure messages.
  friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }
};

class DamagedFileTest : public testing::TestWithParam<DamageCase> {
 protected:
  // Declared first because both paths below are built from it during member initialization.
  testsupport::TempDir _directory;
  const fs::path _file = _directory.Path() / "player.db";
  const fs::path _scratch = _directory.Path() / "scratch.db";
};

TEST_P(DamagedFileTest, IsMovedAsideWithItsBytesAndAnEmptyStoreStarts) {
  GetParam().make(_file, _scratch);
  // Taken before the store opens, since opening renames the file. The check that follows matters
  // because ReadBytes also returns an empty string for a file that was not created.
  const std::string original = ReadBytes(_file);
  ASSERT_FALSE(original.empty());

  // Starts after the damaged file is built, so that only the open under test can add to the
  // warning count.
  testsupport::LogCapture log;
  auto store = KeyValueStore::Open(_file);

  const std::vector<fs::path> moved = EntriesStartingWith(_directory.Path(), "player.db.corrupt-");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadBytes(moved[0]), original);
  ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
  // The warning has to name both the original path and the new one, so that whoever reads the log
  // can find the old data.
  EXPECT_NE(log.Texts(engine::LogLevel::Warning)[0].find(_file.string()), std::string::npos)
      << log.Texts(engine::LogLevel::Warning)[0];
  EXPECT_NE(log.Texts(engine::LogLevel::Warning)[0].find(moved[0].string()), std::string::npos)
      << log.Texts(engine::LogLevel::Warning)[0];

  EXPECT_TRUE(store->All().empty());
  store->SetInt("coins", 5);
  store.reset();
  // The replacement must itself be a healthy store: the value survives a reopen, and the warning
  // count staying at 1 shows the second open moved nothing.
  auto reopened = KeyValueStore::Open(_file);
  EXPECT_EQ(reopened->GetInt("coins", 0), 5);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

// The first four cases spoil the bytes of the file. The last three are intact SQLite databases in
// which the name prefs belongs to something other than the table the store expects.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    testing::Values(
        DamageCase{"Garbage",
                   [](const fs::path& file, const fs::path&) {
                     std::string bytes;
                     for (int i = 0; i < 300; ++i) bytes += "not a database " + std::to_string(i);
                     WriteBytes(file, bytes);
                   }},
        DamageCase{"TruncatedHeader",
                   [](const fs::path& file, const fs::path& scratch) {
                     // SQLite's file header is 100 bytes long, so this keeps the identifying text
                     // at its start but loses the second half.
                     WriteBytes(file, HealthyStoreBytes(scratch).substr(0, 50));
                   }},
        DamageCase{"TruncatedPages",
                   [](const fs::path& file, const fs::path& scratch) {
                     const std::string bytes = HealthyStoreBytes(scratch);
                     // Half of a whole number of pages plus 100 bytes never ends on a page
                     // boundary: 32768 bytes would leave 16484, which is four pages and 100 bytes.
                     // The header still describes the full size.
                     WriteBytes(file, bytes.substr(0, bytes.size() / 2 + 100));
                   }},
        DamageCase{"OverwrittenPage",
                   [](const fs::path& file, const fs::path& scratch) {
                     std::string bytes = HealthyStoreBytes(scratch);
                     // Replaces bytes 4096 to 8191, the second page, and keeps the file's length.
                     // The header and first page stay valid, so the damage shows only when later
                     // pages are looked at.
                     bytes.replace(4096, 4096, std::string(4096, '\xA5'));
                     WriteBytes(file, bytes);
                   }},
        DamageCase{"PrefsIsAView",
                   [](const fs::path& file, const fs::path&) {
                     // The temporary connection closes at the end of this statement, so the file
                     // is complete before the store opens it. A view can be selected from like a
                     // table, so a successful read alone would not reveal the problem.
                     RawDatabase(file).Execute(
                         "CREATE TABLE other(key TEXT PRIMARY KEY, value); CREATE VIEW prefs AS SELECT * "
                         "FROM other");
                   }},
        DamageCase{
            "PrefsHasAnotherLayout",
            [](const fs::path& file, const fs::path&) {
              // SQLite compares table names without regard to case, so Prefs occupies the name
              // prefs, here without a primary key on key.
              RawDatabase(file).Execute(
                  "CREATE TABLE Prefs(key TEXT, value INTEGER); INSERT INTO Prefs VALUES ('coins', 3)");
            }},
        DamageCase{"PrefsNameTakenByAnIndex",
                   [](const fs::path& file, const fs::path&) {
                     // Indexes and tables share one namespace in SQLite, so prefs could not be
                     // created as a table beside this index.
                     RawDatabase(file).Execute("CREATE TABLE other(x); CREATE INDEX prefs ON other(x)");
                   }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

class MovingAsideTest : public testing::Test {
 protected:
  testsupport::TempDir _directory;
  const fs::path _file = _directory.Path() / "player.db";
};

// The parameter is the content of the file itself; its companions must come along untouched.
class CompanionTest : public MovingAsideTest, public testing::WithParamInterface<std::string> {};

TEST_P(CompanionTest, FilesMoveWithTheSameSuffixAndTheirBytes) {
  WriteBytes(_file, GetParam());
  WriteBytes(_file.string() + "-wal", "log bytes");
  WriteBytes(_file.string() + "-shm", "index bytes");
  testsupport::LogCapture log;
  auto store = KeyValueStore::Open(_file);

  const std::vector<fs::path> moved = EntriesStartingWith(_directory.Path(), "player.db.corrupt-");
  ASSERT_EQ(moved.size(), 1u);
  // What follows the original path in the new name, for example ".corrupt-17" from
  // "player.db.corrupt-17". The companions must end in exactly the same text, or SQLite's file
  // naming could no longer be restored by dropping one suffix.
  const std::string suffix = moved[0].string().substr(_file.string().size());
  EXPECT_EQ(ReadBytes(moved[0]), GetParam());
  EXPECT_EQ(ReadBytes(_file.string() + "-wal" + suffix), "log bytes");
  EXPECT_EQ(ReadBytes(_file.string() + "-shm" + suffix), "index bytes");
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
  store->SetInt("coins", 1);
  EXPECT_EQ(store->GetInt("coins", 0), 1);
}

// An empty file is a valid empty database to SQLite, which then deletes the log beside it: here the log
// is the only copy of the data.
INSTANTIATE_TEST_SUITE_P(Contents, CompanionTest, testing::Values(std::string(200, '\x7F'), std::string()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.empty() ? std::string("EmptyFileWithLog")
                                                     : std::string("Garbage");
                         });

// A name already used, for the file or for a companion (the parameter), is never overwritten.
class TakenNameTest : public MovingAsideTest, public testing::WithParamInterface<std::string> {};

TEST_P(TakenNameTest, IsLeftAloneAndAFreeNumberedNameIsUsed) {
  // Decoys for the coming seconds, so the first choice is taken whenever the move happens.
  const std::int64_t now = NowSeconds();
  std::vector<std::pair<fs::path, std::string>> decoys;
  // Occupies the names for 30 consecutive seconds, from now to now + 29. With the parameter "-shm"
  // only the companion's names are taken, and that alone must make the whole group choose another
  // suffix.
  for (std::int64_t second = now; second < now + 30; ++second) {
    decoys.emplace_back(_file.string() + GetParam() + ".corrupt-" + std::to_string(second),
                        "decoy " + std::to_string(second));
    WriteBytes(decoys.back().first, decoys.back().second);
  }
  const std::string garbage(600, 'g');
  WriteBytes(_file, garbage);
  WriteBytes(_file.string() + "-shm", "index bytes");
  const testsupport::LogCapture log;
  auto store = KeyValueStore::Open(_file);

  for (const auto& [path, bytes] : decoys) EXPECT_EQ(ReadBytes(path), bytes);
  std::vector<fs::path> moved;
  for (const fs::path& entry : EntriesStartingWith(_directory.Path(), "player.db.corrupt-")) {
    // Selects by content because the decoys for the main file share the searched prefix.
    if (ReadBytes(entry) == garbage) moved.push_back(entry);
  }
  ASSERT_EQ(moved.size(), 1u);
  const std::string suffix = moved[0].string().substr(_file.string().size());
  // The whole suffix must match: the seconds followed by a second number, as in ".corrupt-100-1".
  EXPECT_THAT(suffix, testing::MatchesRegex(R"(\.corrupt-[0-9]+-[0-9]+)"));
  EXPECT_EQ(ReadBytes(_file.string() + "-shm" + suffix), "index bytes");
}

INSTANTIATE_TEST_SUITE_P(Names, TakenNameTest, testing::Values("", "-shm"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.empty() ? std::string("FileName") : std::string("ShmName");
                         });

// Looking at a damaged file must not fold its log into it: both stay as they were found.
TEST_F(MovingAsideTest, DamagedFileWithALogKeepsBothAsFound) {
  const fs::path live = _directory.Path() / "live.db";
  {
    RawDatabase raw(live);
    // Each value is 50 random bytes in hex, 100 characters, so 200 rows fill several pages. They
    // are written before the switch to WAL and thus sit in the main file.
    raw.Execute(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
        " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)"
        " INSERT INTO prefs SELECT 'key' || i, hex(randomblob(50)) FROM n");
    raw.Execute("PRAGMA journal_mode=WAL; INSERT INTO prefs VALUES ('late', 1)");
    // Copies taken while the connection is open look like a crash: the last write lives in the log.
    fs::copy_file(live, _file);
    fs::copy_file(live.string() + "-wal", _file.string() + "-wal");
  }
  std::string bytes = ReadBytes(_file);
  // Overwrites everything after the first page, leaving a valid header that still says WAL, so
  // SQLite has a reason to turn to the log.
  bytes.replace(4096, bytes.size() - 4096, std::string(bytes.size() - 4096, '\xA5'));
  WriteBytes(_file, bytes);
  const std::string log = ReadBytes(_file.string() + "-wal");
  ASSERT_FALSE(log.empty());

  const testsupport::LogCapture capture;
  // The returned store is destroyed at once; only the files it moved aside matter here.
  KeyValueStore::Open(_file);

  const std::vector<fs::path> moved = EntriesStartingWith(_directory.Path(), "player.db.corrupt-");
  ASSERT_EQ(moved.size(), 1u);
  const std::string suffix = moved[0].string().substr(_file.string().size());
  // Equal bytes show that no checkpoint copied log pages into the damaged file.
  EXPECT_EQ(ReadBytes(moved[0]), bytes);
  EXPECT_EQ(ReadBytes(_file.string() + "-wal" + suffix), log);
}

TEST_F(MovingAsideTest, ZeroLengthFileIsAnEmptyStoreAndStays) {
  WriteBytes(_file, "");
  testsupport::LogCapture log;
  {
    auto store = KeyValueStore::Open(_file);
    EXPECT_TRUE(store->All().empty());
    store->SetString("name", "kept");
  }
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  EXPECT_TRUE(EntriesStartingWith(_directory.Path(), "player.db.corrupt-").empty());
  // The scope above has closed the store, so this value comes from the file that stayed in place.
  EXPECT_EQ(KeyValueStore::Open(_file)->GetString("name", ""), "kept");
}

TEST_F(MovingAsideTest, HealthyStoreWithOtherTablesIsKept) {
  {
    RawDatabase raw(_file);
    raw.Execute("CREATE TABLE notes(text); INSERT INTO notes VALUES ('hello');");
    raw.Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('coins', 9);");
  }
  testsupport::LogCapture log;
  auto store = KeyValueStore::Open(_file);
  EXPECT_EQ(store->GetInt("coins", 0), 9);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  // Read through a second connection while the store is open: the foreign table is still in the
  // same file.
  EXPECT_EQ(RawDatabase(_file).QueryText("SELECT text FROM notes"), "hello");
}

}  // namespace
