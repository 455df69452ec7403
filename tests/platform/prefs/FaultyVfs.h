#pragma once
// A SQLite VFS for tests that wraps the normal one and fails on demand the way a full disk, a failing
// disk or a read-only file system does, so those cases run as any user (root writes through chmod).
// It can also fail one counted I/O operation (once, or from then on) and cut the power: every write not
// synced since is undone, as a disk cache that never reached the platter.

#include <chrono>

namespace prefs_test {

/// What the disk does while a FaultyVfs is installed.
enum class DiskFault {
    /// Everything works.
    None,
    /// Writes, truncation and growing the shared-memory file fail with SQLITE_FULL.
    Full,
    /// The same operations fail with an I/O error.
    IoError,
    /// Files open read-only, and no file can be created or deleted.
    ReadOnly,
};

/// Installs the faulty VFS as SQLite's default while it lives; the previous default comes back after.
class FaultyVfs {
public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;
    /// Sets what every connection of this process meets from now on.
    void Set(DiskFault fault);

    /// Counts I/O operations (opening, deleting and probing files; reading, writing, truncating, syncing,
    /// sizing and locking them; mapping shared memory) from zero; the `nth` (from 1) fails with an I/O
    /// error, and with `fromThenOn` every later one too. 0 fails nothing and only counts. Writes from
    /// before are forgotten: LosePower undoes only what comes after.
    void FailOperation(int nth, bool fromThenOn);
    /// The operations counted since the last FailOperation.
    int Operations() const;
    /// Makes every write take at least this long, as a slow or busy disk does (zero: none).
    void SetWriteDelay(std::chrono::milliseconds delay);
    /// The writes the calling thread has made through the VFS.
    static int WritesOnThisThread();
    /// Undoes every write and truncation no sync has made durable, removes the shared-memory files, and
    /// forgets what was written; call once every connection is closed. The count goes on.
    void LosePower();
};

}  // namespace prefs_test
