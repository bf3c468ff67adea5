#pragma once

#include <sqlite3.h>

// Becomes SQLite's default VFS while it lives, forwarding to the previous default and counting the syncs
// of write-ahead log files: a commit under synchronous=FULL syncs the log, under NORMAL it does not.
// Connections opened through it must be closed before it goes.
class SyncCountingVfs {
 public:
  SyncCountingVfs();
  ~SyncCountingVfs();
  SyncCountingVfs(const SyncCountingVfs&) = delete;
  SyncCountingVfs& operator=(const SyncCountingVfs&) = delete;

  // Log syncs since construction or the last ResetCount.
  int LogSyncs() const { return _logSyncs; }
  // Starts counting again from zero.
  void ResetCount() { _logSyncs = 0; }

 private:
  struct File;
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int Sync(sqlite3_file* file, int flags);

  sqlite3_vfs* _inner;
  sqlite3_vfs _vfs;
  int _logSyncs = 0;
};
