#pragma once
#include <sqlite3.h>

namespace zx::prefstest {

// While alive, SQLite's default VFS is wrapped so that every file operation
// (open, read, write, sync, lock, shared-memory lock...) is counted. Only
// connections opened after construction go through it, and it must outlive
// them.
class CountingVfs {
public:
  struct Counts {
    long operations = 0;
    long writes = 0;
    // Write locks taken: RESERVED on the database file (rollback journal) or
    // the WAL write lock; each write transaction takes exactly one.
    long writeTransactions = 0;
  };

  CountingVfs();
  ~CountingVfs();
  CountingVfs(const CountingVfs&) = delete;
  CountingVfs& operator=(const CountingVfs&) = delete;

  Counts counts() const { return counts_; }

private:
  struct File;
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir);
  static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result);
  static int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out);
  static int Randomness(sqlite3_vfs* vfs, int size, char* out);
  static int Sleep(sqlite3_vfs* vfs, int microseconds);
  static int CurrentTime(sqlite3_vfs* vfs, double* now);
  static int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now);
  static int GetLastError(sqlite3_vfs* vfs, int size, char* out);

  static int Close(sqlite3_file* file);
  static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset);
  static int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset);
  static int Truncate(sqlite3_file* file, sqlite3_int64 size);
  static int Sync(sqlite3_file* file, int flags);
  static int FileSize(sqlite3_file* file, sqlite3_int64* size);
  static int Lock(sqlite3_file* file, int level);
  static int Unlock(sqlite3_file* file, int level);
  static int CheckReservedLock(sqlite3_file* file, int* result);
  static int FileControl(sqlite3_file* file, int op, void* arg);
  static int SectorSize(sqlite3_file* file);
  static int DeviceCharacteristics(sqlite3_file* file);
  static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory);
  static int ShmLock(sqlite3_file* file, int offset, int n, int flags);
  static void ShmBarrier(sqlite3_file* file);
  static int ShmUnmap(sqlite3_file* file, int deleteFlag);
  static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page);
  static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page);

  static CountingVfs& Of(sqlite3_vfs* vfs) { return *static_cast<CountingVfs*>(vfs->pAppData); }
  static sqlite3_file* Real(sqlite3_file* file);
  static Counts& CountsOf(sqlite3_file* file);

  static const sqlite3_io_methods kMethods;
  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_ = nullptr;
  Counts counts_;
};

}  // namespace zx::prefstest
