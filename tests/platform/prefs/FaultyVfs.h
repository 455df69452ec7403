#pragma once
// A SQLite VFS for tests that wraps the normal one and fails on demand the way a full disk, a failing
// disk or a read-only file system does, so those cases run as any user (root writes through chmod).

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
};

}  // namespace prefs_test
