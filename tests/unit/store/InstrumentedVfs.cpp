/*
 * Slips a layer between SQLite and its default VFS to observe and disturb file access. The
 * constructor copies the default VFS, replaces xOpen and registers the copy as the new default.
 * Open then gives every file a wrapper whose method table forwards to the inner file, with Sync
 * counting log syncs and Write able to refuse. Both reach the shared counter and switch through
 * the owner pointer stored in the wrapper.
 */
#include "InstrumentedVfs.h"

#include <stdexcept>

// The wrapper file; the inner VFS's file follows it in the same allocation.
struct InstrumentedVfs::File {
  // Must stay the first member: SQLite knows the file only as a sqlite3_file pointer, and Of casts
  // that same address back to File.
  sqlite3_file base;
  InstrumentedVfs* owner;
  bool isLog;

  sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
  static sqlite3_file* InnerOf(sqlite3_file* file) { return Of(file)->Inner(); }
  static const sqlite3_io_methods& Methods(sqlite3_file* file) { return *InnerOf(file)->pMethods; }
};

InstrumentedVfs::InstrumentedVfs() : _inner(sqlite3_vfs_find(nullptr)), _vfs(*_inner) {
  // SQLite allocates this many bytes per open file, so it must cover both parts: a 24-byte File
  // and a 120-byte inner file need 144.
  _vfs.szOsFile = static_cast<int>(sizeof(File)) + _inner->szOsFile;
  _vfs.zName = "instrumented";
  _vfs.pAppData = this;
  _vfs.xOpen = Open;
  // The 1 makes this VFS the default, so connections that name no VFS go through it.
  if (sqlite3_vfs_register(&_vfs, 1) != SQLITE_OK)
    throw std::runtime_error("cannot register the counting VFS");
}

InstrumentedVfs::~InstrumentedVfs() {
  sqlite3_vfs_unregister(&_vfs);
}

int InstrumentedVfs::Sync(sqlite3_file* file, int flags) {
  File* wrapper = File::Of(file);
  // Counts the request before forwarding it, whatever the inner sync returns.
  if (wrapper->isLog) ++wrapper->owner->_logSyncs;
  return File::Methods(file).xSync(File::InnerOf(file), flags);
}

int InstrumentedVfs::Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
  // Returns before the inner file is touched, and applies to every file kind, not only logs.
  if (File::Of(file)->owner->_failWrites) return SQLITE_FULL;
  return File::Methods(file).xWrite(File::InnerOf(file), bytes, size, offset);
}

int InstrumentedVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  // Entries are positional. Version 3 tells SQLite that the shared-memory calls, which WAL uses,
  // and xFetch and xUnfetch are present.
  static const sqlite3_io_methods forwarding = {
      3,
      [](sqlite3_file* f) { return File::Methods(f).xClose(File::InnerOf(f)); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return File::Methods(f).xRead(File::InnerOf(f), b, n, o);
      },
      Write,
      [](sqlite3_file* f, sqlite3_int64 size) { return File::Methods(f).xTruncate(File::InnerOf(f), size); },
      Sync,
      [](sqlite3_file* f, sqlite3_int64* size) { return File::Methods(f).xFileSize(File::InnerOf(f), size); },
      [](sqlite3_file* f, int lock) { return File::Methods(f).xLock(File::InnerOf(f), lock); },
      [](sqlite3_file* f, int lock) { return File::Methods(f).xUnlock(File::InnerOf(f), lock); },
      [](sqlite3_file* f, int* out) { return File::Methods(f).xCheckReservedLock(File::InnerOf(f), out); },
      [](sqlite3_file* f, int op, void* arg) {
        return File::Methods(f).xFileControl(File::InnerOf(f), op, arg);
      },
      [](sqlite3_file* f) { return File::Methods(f).xSectorSize(File::InnerOf(f)); },
      [](sqlite3_file* f) { return File::Methods(f).xDeviceCharacteristics(File::InnerOf(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return File::Methods(f).xShmMap(File::InnerOf(f), page, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) {
        return File::Methods(f).xShmLock(File::InnerOf(f), offset, n, flags);
      },
      [](sqlite3_file* f) { File::Methods(f).xShmBarrier(File::InnerOf(f)); },
      [](sqlite3_file* f, int deleteFlag) {
        return File::Methods(f).xShmUnmap(File::InnerOf(f), deleteFlag);
      },
      [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
        return File::Methods(f).xFetch(File::InnerOf(f), o, n, out);
      },
      [](sqlite3_file* f, sqlite3_int64 o, void* p) {
        return File::Methods(f).xUnfetch(File::InnerOf(f), o, p);
      },
  };
  auto* owner = static_cast<InstrumentedVfs*>(vfs->pAppData);
  File* wrapper = File::Of(file);
  wrapper->owner = owner;
  // SQLite sets this flag when it opens a write-ahead log, so no file name has to be examined.
  wrapper->isLog = (flags & SQLITE_OPEN_WAL) != 0;
  // Passes the inner VFS rather than vfs, whose pAppData now points to the owner instead of the
  // inner VFS's own data.
  const int result = owner->_inner->xOpen(owner->_inner, name, wrapper->Inner(), flags, outFlags);
  // SQLite calls xClose only when pMethods is set, so leave it empty when the inner open left it empty.
  wrapper->base.pMethods = wrapper->Inner()->pMethods ? &forwarding : nullptr;
  return result;
}
