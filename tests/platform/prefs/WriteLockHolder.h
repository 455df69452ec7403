#pragma once
// Holds a database's write lock from a second connection, so any write the store attempts fails as
// if another process were saving.

#include <filesystem>

struct sqlite3;

namespace prefs_test {

/// Takes the write lock (BEGIN IMMEDIATE) on construction and gives it up on Release or destruction.
class WriteLockHolder {
public:
    explicit WriteLockHolder(const std::filesystem::path& db);
    ~WriteLockHolder();
    WriteLockHolder(const WriteLockHolder&) = delete;
    WriteLockHolder& operator=(const WriteLockHolder&) = delete;
    /// Whether the lock was taken.
    bool Held() const { return held_; }
    /// Rolls back the empty transaction and closes the connection.
    void Release();

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

}  // namespace prefs_test
