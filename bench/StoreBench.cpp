/*
 * Measures what the key-value store adds to a single integer write by timing it beside a prepared
 * SQLite upsert. Both overwrite one key with a rising number, each in its own database file within
 * one shared temp directory, so they meet the same file system.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Comparison.h"
#include "engine/store/KeyValueStore.h"

namespace {

// One temp directory for both databases of the run, removed at exit.
class BenchDirectory {
 public:
  BenchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    _path = pattern;
  }
  ~BenchDirectory() {
    std::error_code error;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(_path, error);
  }
  BenchDirectory(const BenchDirectory&) = delete;
  BenchDirectory& operator=(const BenchDirectory&) = delete;

  // The directory's path.
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

const std::filesystem::path& SharedDirectory() {
  static const BenchDirectory directory;
  return directory.Path();
}

// The bare statement the store wraps, with the same durability settings.
void BM_Baseline_SqliteUpsert(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open((SharedDirectory() / "baseline.db").c_str(), &db);
  const int configured = sqlite3_exec(db,
                                      "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                                      " CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                                      nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                     "excluded.value",
                     -1, &upsert, nullptr);
  // Skipping before the loop makes it run zero times, so a null statement is never bound or
  // stepped.
  if (configured != SQLITE_OK || !upsert) state.SkipWithError(sqlite3_errmsg(db));
  int value = 0;
  for (auto _ : state) {
    sqlite3_bind_text(upsert, 1, "coins", -1, SQLITE_STATIC);
    sqlite3_bind_int64(upsert, 2, ++value);
    const int result = sqlite3_step(upsert);
    // Reset comes before the result check because a stepped statement must be reset before it can
    // be bound again.
    sqlite3_reset(upsert);
    if (result != SQLITE_DONE) {
      state.SkipWithError(sqlite3_errstr(result));
      break;
    }
  }
  // The statement must be finalized first, or sqlite3_close refuses with SQLITE_BUSY; finalizing
  // null does nothing.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_Baseline_SqliteUpsert);

void BM_StoreSetInt(benchmark::State& state) {
  const auto store = engine::store::KeyValueStore::Open(SharedDirectory() / "player.db");
  int value = 0;
  for (auto _ : state) store->SetInt("coins", ++value);
}
BENCHMARK(BM_StoreSetInt);

}  // namespace

// The store may take at most twice the bare upsert's time: 30 us against 20 us gives 1.5 and meets
// the goal.
BENCH_COMPARE(BM_StoreSetInt, BM_Baseline_SqliteUpsert, 2.0);
