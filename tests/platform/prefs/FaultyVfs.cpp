/*
 * Stands between SQLite and its default VFS: a file SQLite opens gets a wrapper whose methods can
 * fail, count or delay a call before passing it to the real file. The settings live in globals,
 * because SQLite calls plain functions, so only one FaultyVfs can be in use at a time. Writes and
 * truncations first save the bytes they replace, a successful sync drops them, and LosePower
 * writes back what is left. Construct the FaultyVfs before opening connections, since a connection
 * picks up the default VFS when it opens.
 */
#include "FaultyVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace prefs_test {

namespace {

// Atomic because a test may change the fault while another thread is inside a VFS call.
std::atomic<DiskFault> gFault{DiskFault::None};
// The default VFS found by the constructor. The wrappers forward to it, and the destructor makes
// it the default again.
sqlite3_vfs* gBase = nullptr;
sqlite3_vfs gVfs;

// How long each write takes at the least, and the writes each thread made.
std::atomic<long> gWriteDelayMs{0};
// Counts from the start of the thread and is not reset by a new FaultyVfs, so compare the values
// before and after the work of interest.
thread_local int tWrites = 0;

// The counted operations and the one that starts failing.
int gOperations = 0;
// Operations are numbered from 1, so 0 here matches none of them and turns the counted failure
// off.
int gFailAt = 0;
bool gFailFromThenOn = false;

// What a file looked like at its last sync: its size then, and the bytes each later write replaced.
struct UnsyncedChanges {
    // Set once, by the first change after a sync; later changes leave it alone, so it stays the
    // size to go back to.
    sqlite3_int64 sizeAtSync = 0;
    // Pairs of offset and old bytes, in the order the writes came. Undo depends on that order.
    std::vector<std::pair<sqlite3_int64, std::string>> replaced;
};
// Keyed by file name, so two connections to one file share an entry. A file with no entry has no
// remembered changes.
std::map<std::string, UnsyncedChanges> gUnsynced;
// Main database files opened so far, kept so that LosePower can find the shared-memory file beside
// each one.
std::set<std::string> gDatabases;

// A file of the faulty VFS: the wrapper's methods first, the real file right behind it.
struct FaultyFile {
    // Must stay the first member: SQLite only knows a sqlite3_file pointer, and the methods cast
    // that pointer back to FaultyFile.
    sqlite3_file base;
    sqlite3_file* real;
    // Valid until the file closes, as SQLite promises; null for a nameless temporary file.
    const char* name;
};

// Calls made through this go straight to the wrapped file, so they are neither counted nor failed.
sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file)->real; }

// Counts one operation; the error code it fails with, or SQLITE_OK.
int CountedFault(int ioErrorCode) {
    ++gOperations;
    // With gFailAt 3, operations 1 and 2 pass, 3 fails and 4 passes again; with gFailFromThenOn, 4
    // and all later ones fail too. A failed operation still counts.
    const bool fails = gFailAt > 0 && (gOperations == gFailAt || (gFailFromThenOn && gOperations > gFailAt));
    return fails ? ioErrorCode : SQLITE_OK;
}

// Keeps the bytes of [offset, end) the file holds now, and its size at the first change since a sync.
void RememberBefore(sqlite3_file* f, sqlite3_int64 offset, sqlite3_int64 end) {
    const char* name = reinterpret_cast<FaultyFile*>(f)->name;
    // Without a name there is no path by which Undo could reopen the file.
    if (!name) return;
    sqlite3_int64 size = 0;
    Real(f)->pMethods->xFileSize(Real(f), &size);
    // try_emplace leaves an existing entry as it is, so the size is taken only when this is the
    // first change since the last sync.
    auto [changes, first] = gUnsynced.try_emplace(name);
    if (first) changes->second.sizeAtSync = size;
    // Bytes past the current end do not exist yet. Appending [4096, 8192) to a file of 4096 bytes
    // saves nothing, and Undo removes the addition by cutting the file back to sizeAtSync.
    end = std::min(end, size);
    if (offset >= end) return;
    std::string bytes(static_cast<std::size_t>(end - offset), '\0');
    Real(f)->pMethods->xRead(Real(f), bytes.data(), static_cast<int>(bytes.size()), offset);
    changes->second.replaced.emplace_back(offset, std::move(bytes));
}

// Puts one file back to its state at the last sync. It uses plain system calls on the path, so the
// work is not counted and no injected fault can reach it.
void Undo(const std::string& name, const UnsyncedChanges& changes) {
    const int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;  // renamed or deleted since: nothing to undo there
    // Newest first, so that the oldest bytes land last. If one byte went from A to B to C, the
    // list holds A then B; going backwards writes B and then A, the synced value.
    for (auto each = changes.replaced.rbegin(); each != changes.replaced.rend(); ++each)
        if (::pwrite(fd, each->second.data(), each->second.size(), each->first) < 0) break;
    // Comes after the writes: they may have lengthened the file again, either restoring a cut tail
    // or putting back bytes that were themselves unsynced growth.
    if (::ftruncate(fd, changes.sizeAtSync) != 0) {
        // The file stays as long as it was; the test's checks will show it.
    }
    ::close(fd);
}

// The code a changing operation fails with now, or SQLITE_OK.
int WriteFault(int ioErrorCode) {
    // Only the I/O error differs between operations, so the caller passes its own code; a full or
    // read-only disk gives the same answer for each.
    switch (gFault.load()) {
        case DiskFault::Full:
            return SQLITE_FULL;
        case DiskFault::IoError:
            return ioErrorCode;
        case DiskFault::ReadOnly:
            return SQLITE_READONLY;
        default:
            return SQLITE_OK;
    }
}

int Close(sqlite3_file* f) {
    // Closing is not counted and does not forget unsynced changes, so LosePower can still undo
    // them after the connections are gone.
    const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    // The fault codes are nonzero and SQLITE_OK is 0, so the condition is true only when the
    // operation has to fail.
    if (const int fault = CountedFault(SQLITE_IOERR_READ)) return fault;
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
// Both fault checks come before anything is remembered, so a write that fails here leaves the
// file, the undo list and the thread's count untouched. A write stopped by the disk fault is not
// counted as an operation either.
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (const int fault = WriteFault(SQLITE_IOERR_WRITE)) return fault;
    if (const int fault = CountedFault(SQLITE_IOERR_WRITE)) return fault;
    RememberBefore(f, offset, offset + amount);
    ++tWrites;
    // Sleeps in the thread that writes, which lets a test notice whose time a slow disk costs.
    if (const long delay = gWriteDelayMs; delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (const int fault = WriteFault(SQLITE_IOERR_TRUNCATE)) return fault;
    if (const int fault = CountedFault(SQLITE_IOERR_TRUNCATE)) return fault;
    // The end is clamped to the file size, so this keeps the whole tail: cutting 8192 bytes to
    // 4096 saves [4096, 8192).
    RememberBefore(f, size, INT64_MAX);
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (const int fault = CountedFault(SQLITE_IOERR_FSYNC)) return fault;
    const int rc = Real(f)->pMethods->xSync(Real(f), flags);
    // Only a sync that succeeded makes the writes durable. After a failed one they stay undoable.
    if (const char* name = reinterpret_cast<FaultyFile*>(f)->name; rc == SQLITE_OK && name) gUnsynced.erase(name);
    return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    if (const int fault = CountedFault(SQLITE_IOERR_FSTAT)) return fault;
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    if (const int fault = CountedFault(SQLITE_IOERR_LOCK)) return fault;
    return Real(f)->pMethods->xLock(Real(f), level);
}
// From here to DeviceCharacteristics the calls pass straight through, uncounted.
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // A full or failing disk cannot size the shared-memory file, which is how opening fails there.
    const DiskFault fault = gFault.load();
    if (fault == DiskFault::Full || fault == DiskFault::IoError) return SQLITE_IOERR_SHMSIZE;
    if (const int counted = CountedFault(SQLITE_IOERR_SHMMAP)) return counted;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
// Pages read through a memory map come this way and not through Read, so they do not count as
// operations.
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// The entries are positional and must follow the field order of sqlite3_io_methods. Version 3
// tells SQLite that the shared-memory methods and the fetch pair are present.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<FaultyFile*>(file);
    // The real file's state sits directly after the wrapper, in the extra room that szOsFile asks
    // SQLite for.
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    // SQLite calls xClose only when pMethods is set, even after a failed open, so it must be null
    // before the first early return.
    wrapper->base.pMethods = nullptr;
    wrapper->name = name;
    if (const int fault = CountedFault(SQLITE_CANTOPEN)) return fault;
    if (name && (flags & SQLITE_OPEN_MAIN_DB)) gDatabases.insert(name);
    if (gFault.load() == DiskFault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
        // A read-only file system: an existing file opens for reading only, a missing one cannot be made.
        int exists = 0;
        // For a nameless temporary file exists stays 0, so opening one also fails under ReadOnly.
        if (name) gBase->xAccess(gBase, name, SQLITE_ACCESS_EXISTS, &exists);
        if (!exists) return SQLITE_CANTOPEN;
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = gBase->xOpen(gBase, name, wrapper->real, flags, outFlags);
    // SQLite learns from outFlags that it got less than it asked for and treats the database as
    // read-only.
    if (rc == SQLITE_OK && outFlags && (flags & SQLITE_OPEN_READONLY))
        *outFlags = (*outFlags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY;
    // Follows the real file's pMethods and not rc: if a failed open still needs closing, SQLite
    // will then close it through the wrapper.
    if (wrapper->real->pMethods) wrapper->base.pMethods = &kMethods;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (gFault.load() == DiskFault::ReadOnly) return SQLITE_IOERR_DELETE;
    if (const int fault = CountedFault(SQLITE_IOERR_DELETE)) return fault;
    // Deleting is taken as durable: a file made again under the name starts with nothing to undo.
    gUnsynced.erase(name);
    return gBase->xDelete(gBase, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    if (const int fault = CountedFault(SQLITE_IOERR_ACCESS)) return fault;
    const int rc = gBase->xAccess(gBase, name, flags, out);
    // Only the question whether the file is writable gets a changed answer; existence checks stay
    // truthful.
    if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && gFault.load() == DiskFault::ReadOnly) *out = 0;
    return rc;
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gBase->xFullPathname(gBase, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return gBase->xDlOpen(gBase, name); }
void DlError(sqlite3_vfs*, int size, char* out) { gBase->xDlError(gBase, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return gBase->xDlSym(gBase, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { gBase->xDlClose(gBase, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return gBase->xRandomness(gBase, size, out); }
int Sleep(sqlite3_vfs*, int micro) { return gBase->xSleep(gBase, micro); }
int CurrentTime(sqlite3_vfs*, double* out) { return gBase->xCurrentTime(gBase, out); }
// The base VFS may leave this method null, so it is checked before the call.
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return gBase->xGetLastError ? gBase->xGetLastError(gBase, size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gBase->xCurrentTimeInt64(gBase, out); }

}  // namespace

FaultyVfs::FaultyVfs() {
    gBase = sqlite3_vfs_find(nullptr);
    std::memset(&gVfs, 0, sizeof(gVfs));
    // Version 2 adds xCurrentTimeInt64, the last method set below; the system-call methods of
    // version 3 are not offered.
    gVfs.iVersion = 2;
    // SQLite allocates this many bytes per open file: the wrapper plus whatever the real VFS needs
    // behind it.
    gVfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + gBase->szOsFile;
    gVfs.mxPathname = gBase->mxPathname;
    gVfs.zName = "faulty";
    gVfs.xOpen = Open;
    gVfs.xDelete = Delete;
    gVfs.xAccess = Access;
    gVfs.xFullPathname = FullPathname;
    gVfs.xDlOpen = DlOpen;
    gVfs.xDlError = DlError;
    gVfs.xDlSym = DlSym;
    gVfs.xDlClose = DlClose;
    gVfs.xRandomness = Randomness;
    gVfs.xSleep = Sleep;
    gVfs.xCurrentTime = CurrentTime;
    gVfs.xGetLastError = GetLastError;
    gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The globals outlive each FaultyVfs, so what an earlier test left is cleared before the VFS
    // is registered.
    gFault = DiskFault::None;
    FailOperation(0, false);
    gUnsynced.clear();
    gDatabases.clear();
    // The 1 makes it the default, so code that opens a database without naming a VFS gets this
    // one.
    sqlite3_vfs_register(&gVfs, 1);
}

FaultyVfs::~FaultyVfs() {
    gFault = DiskFault::None;
    gWriteDelayMs = 0;
    FailOperation(0, false);
    sqlite3_vfs_unregister(&gVfs);
    // Registering a VFS again with 1 only makes it the default once more.
    sqlite3_vfs_register(gBase, 1);
}

void FaultyVfs::Set(DiskFault fault) { gFault = fault; }

void FaultyVfs::FailOperation(int nth, bool fromThenOn) {
    // Counting restarts here, so nth is relative to this call and not to the construction.
    gOperations = 0;
    gUnsynced.clear();
    gFailAt = nth;
    gFailFromThenOn = fromThenOn;
}

int FaultyVfs::Operations() const { return gOperations; }

void FaultyVfs::SetWriteDelay(std::chrono::milliseconds delay) { gWriteDelayMs = static_cast<long>(delay.count()); }

int FaultyVfs::WritesOnThisThread() { return tWrites; }

void FaultyVfs::LosePower() {
    // A file synced after its last change has no entry and keeps its contents.
    for (const auto& [name, changes] : gUnsynced) Undo(name, changes);
    gUnsynced.clear();
    // Shared memory does not outlive the machine.
    for (const std::string& database : gDatabases) {
        // The error code overload does not throw, so a file that cannot be removed does not end
        // the test.
        std::error_code ec;
        std::filesystem::remove(database + "-shm", ec);
    }
}

}  // namespace prefs_test
