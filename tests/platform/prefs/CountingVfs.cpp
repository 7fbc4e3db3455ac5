/*
 * Counts the file work SQLite does by standing in front of the VFS that was the default and
 * passing each call on with its result unchanged. The constructor registers the wrapper, and Open
 * then sets up a File record that links an open file to its owner and to the wrapped file. Later
 * calls on that file arrive through kMethods, where CountsOf updates the owner's shared counters
 * and Real finds the wrapped file to forward to. Counting happens before forwarding, so calls that
 * fail are counted as well.
 */
#include "tests/platform/prefs/CountingVfs.h"

namespace zx::prefstest {

// Every call on an open file is counted, queries included: a store with
// nothing to do should make none at all.

// Our part of an open file; the wrapped VFS's own file follows it in memory.
struct CountingVfs::File {
  // Must stay the first member: SQLite passes back a sqlite3_file pointer, which is cast to File.
  sqlite3_file base;
  // File callbacks receive no VFS pointer, so this is their only way to the counters.
  CountingVfs* owner;
  // Points into the same block that SQLite allocated for this record, so it is never freed on its
  // own.
  sqlite3_file* real;
};

// The entries are positional and must follow the field order of sqlite3_io_methods. Version 3 is
// the one that includes Fetch and Unfetch.
const sqlite3_io_methods CountingVfs::kMethods = {
    3,         &Close,  &Read,      &Write,     &Truncate, &Sync,       &FileSize,
    &Lock,     &Unlock, &CheckReservedLock, &FileControl, &SectorSize, &DeviceCharacteristics,
    &ShmMap,   &ShmLock, &ShmBarrier, &ShmUnmap, &Fetch,    &Unfetch};

CountingVfs::CountingVfs() : real_(sqlite3_vfs_find(nullptr)) {
  // Version 2 is what makes SQLite look at xCurrentTimeInt64.
  vfs_.iVersion = 2;
  // SQLite allocates this many bytes per file, so it must cover both parts: a 24-byte File and a
  // wrapped size of 120 would need 144.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = "zx-counting";
  // Of reads this back to get from the C callback to the object, so the object must stay at one
  // address.
  vfs_.pAppData = this;
  vfs_.xOpen = &Open;
  vfs_.xDelete = &Delete;
  vfs_.xAccess = &Access;
  vfs_.xFullPathname = &FullPathname;
  vfs_.xRandomness = &Randomness;
  vfs_.xSleep = &Sleep;
  vfs_.xCurrentTime = &CurrentTime;
  vfs_.xGetLastError = &GetLastError;
  vfs_.xCurrentTimeInt64 = &CurrentTimeInt64;
  // The 1 makes this the default VFS. It comes last because SQLite may use the struct as soon as
  // it is registered.
  sqlite3_vfs_register(&vfs_, 1);
}

CountingVfs::~CountingVfs() {
  // SQLite holds a pointer to this member, so it has to let go before the object's memory does.
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(real_, 1);  // Otherwise SQLite picks an arbitrary one as the default.
}

sqlite3_file* CountingVfs::Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
// Counts one operation as a side effect and returns the counters for a caller to add to: a Write
// raises both operations and writes by one. Call it once per callback.
CountingVfs::Counts& CountingVfs::CountsOf(sqlite3_file* file) {
  Counts& counts = reinterpret_cast<File*>(file)->owner->counts_;
  ++counts.operations;
  return counts;
}

int CountingVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  CountingVfs& self = Of(vfs);
  ++self.counts_.operations;
  File* ours = reinterpret_cast<File*>(file);
  ours->owner = &self;
  // Adding 1 to a File pointer skips the whole record, landing on the extra space reserved through
  // szOsFile.
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  // The wrapped VFS gets its own pointer, not ours, since it may read its own fields from it.
  const int rc = self.real_->xOpen(self.real_, name, ours->real, flags, outFlags);
  // SQLite calls xClose exactly when pMethods is set, so mirror the wrapped file.
  ours->base.pMethods = ours->real->pMethods ? &kMethods : nullptr;
  return rc;
}

int CountingVfs::Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  ++Of(vfs).counts_.operations;
  return Of(vfs).real_->xDelete(Of(vfs).real_, name, syncDir);
}

int CountingVfs::Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  ++Of(vfs).counts_.operations;
  return Of(vfs).real_->xAccess(Of(vfs).real_, name, flags, result);
}

// From here to GetLastError the calls are only forwarded, so path, random, time and error queries
// do not change the counts.
int CountingVfs::FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return Of(vfs).real_->xFullPathname(Of(vfs).real_, name, size, out);
}
int CountingVfs::Randomness(sqlite3_vfs* vfs, int size, char* out) {
  return Of(vfs).real_->xRandomness(Of(vfs).real_, size, out);
}
int CountingVfs::Sleep(sqlite3_vfs* vfs, int microseconds) {
  return Of(vfs).real_->xSleep(Of(vfs).real_, microseconds);
}
int CountingVfs::CurrentTime(sqlite3_vfs* vfs, double* now) {
  return Of(vfs).real_->xCurrentTime(Of(vfs).real_, now);
}
int CountingVfs::CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  return Of(vfs).real_->xCurrentTimeInt64(Of(vfs).real_, now);
}
int CountingVfs::GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  return Of(vfs).real_->xGetLastError(Of(vfs).real_, size, out);
}

int CountingVfs::Close(sqlite3_file* file) {
  CountsOf(file);
  // Only the wrapped file is closed; the memory of both parts belongs to SQLite.
  return Real(file)->pMethods->xClose(Real(file));
}
int CountingVfs::Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  CountsOf(file);
  return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int CountingVfs::Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  ++CountsOf(file).writes;
  return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
// Counted as a write because it changes the file, unlike Sync, which adds only an operation.
int CountingVfs::Truncate(sqlite3_file* file, sqlite3_int64 size) {
  ++CountsOf(file).writes;
  return Real(file)->pMethods->xTruncate(Real(file), size);
}
int CountingVfs::Sync(sqlite3_file* file, int flags) {
  CountsOf(file);
  return Real(file)->pMethods->xSync(Real(file), flags);
}
int CountingVfs::FileSize(sqlite3_file* file, sqlite3_int64* size) {
  CountsOf(file);
  return Real(file)->pMethods->xFileSize(Real(file), size);
}
int CountingVfs::Lock(sqlite3_file* file, int level) {
  Counts& counts = CountsOf(file);
  // A rollback-journal writer passes through RESERVED once, so the later step to EXCLUSIVE is not
  // counted again. A refused request still counts, and a retry counts once more.
  if (level == SQLITE_LOCK_RESERVED) ++counts.writeTransactions;
  return Real(file)->pMethods->xLock(Real(file), level);
}
int CountingVfs::Unlock(sqlite3_file* file, int level) {
  CountsOf(file);
  return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CountingVfs::CheckReservedLock(sqlite3_file* file, int* result) {
  CountsOf(file);
  return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}
int CountingVfs::FileControl(sqlite3_file* file, int op, void* arg) {
  CountsOf(file);
  return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int CountingVfs::SectorSize(sqlite3_file* file) {
  CountsOf(file);
  return Real(file)->pMethods->xSectorSize(Real(file));
}
int CountingVfs::DeviceCharacteristics(sqlite3_file* file) {
  CountsOf(file);
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int CountingVfs::ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  CountsOf(file);
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}
int CountingVfs::ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  // Releases come through this same call with SQLITE_SHM_UNLOCK, and readers ask for shared locks,
  // so both flags are tested below. A range that starts at slot 0 counts once, whatever n is.
  Counts& counts = CountsOf(file);
  // Slot 0 of the WAL index locks is the write lock.
  if (offset == 0 && (flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE)) ++counts.writeTransactions;
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void CountingVfs::ShmBarrier(sqlite3_file* file) {
  CountsOf(file);
  Real(file)->pMethods->xShmBarrier(Real(file));
}
int CountingVfs::ShmUnmap(sqlite3_file* file, int deleteFlag) {
  CountsOf(file);
  return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
// Pages read through memory mapping come this way instead of through Read, so they need counting
// here.
int CountingVfs::Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
  CountsOf(file);
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, page);
}
int CountingVfs::Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  CountsOf(file);
  return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

}  // namespace zx::prefstest
