#pragma once

#include <sqlite3.h>

// Becomes SQLite's default VFS while it lives, forwarding to the previous default. It counts the syncs of
// write-ahead log files (a commit under synchronous=FULL syncs the log, under NORMAL it does not), and on
// demand fails every write as a full disk does. Connections opened through it must be closed before it goes.
class InstrumentedVfs {
 public:
  InstrumentedVfs();
  ~InstrumentedVfs();
  InstrumentedVfs(const InstrumentedVfs&) = delete;
  InstrumentedVfs& operator=(const InstrumentedVfs&) = delete;

  // Log syncs since construction or the last ResetCount.
  int LogSyncs() const { return _logSyncs; }
  // Starts counting again from zero.
  void ResetCount() { _logSyncs = 0; }
  // From now on every write fails with SQLITE_FULL, until FailWrites(false).
  void FailWrites(bool fail) { _failWrites = fail; }

 private:
  struct File;
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int Sync(sqlite3_file* file, int flags);
  static int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset);

  sqlite3_vfs* _inner;
  sqlite3_vfs _vfs;
  int _logSyncs = 0;
  bool _failWrites = false;
};
