#pragma once
// An open SQLite database connection. Only fixed SQL text is run directly; values go through
// SqliteStatement parameters.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/SqliteStatement.h"

struct sqlite3;

namespace engine {

/// Owns one connection to a database file and closes it on destruction.
class SqliteConnection {
public:
    /// How the file is opened: read-write (created when missing), read-only, or read-only as a file nothing
    /// changes, which needs no lock, no shared memory and no write-ahead log (the main file is read alone).
    enum class Access { ReadWriteCreate, ReadOnly, Immutable };

    /// Opens the file as asked; Valid() tells whether it worked.
    explicit SqliteConnection(const std::filesystem::path& file, Access access = Access::ReadWriteCreate);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    /// Whether the connection is open.
    bool Valid() const { return db_ != nullptr; }
    /// Runs fixed SQL text (one or more statements, no values); false on error.
    bool Execute(std::string_view sql);
    /// The single text value a fixed query such as a pragma returns; empty on error or no row.
    std::string QueryText(std::string_view sql);
    /// Compiles a statement for repeated use; check Valid() on the result.
    std::unique_ptr<SqliteStatement> Prepare(std::string_view sql);
    /// Ends the open transaction, if any, keeping the recorded failure that caused it.
    void RollBack();
    /// Records SQLite's current error as the last failure; call right after a statement step fails.
    void NoteFailure();
    /// A readable description of the last recorded failure.
    const std::string& LastError() const { return failureMessage_; }
    /// Whether the last recorded failure says the file itself is damaged or not a database, as opposed to
    /// an I/O, permission, lock or full-disk error that leaves the file as good as it was.
    bool LastErrorWasDamage() const;
    /// SQLite's primary result code of the last recorded failure (0 when none).
    int LastErrorCode() const { return failureCode_; }
    /// Whether the connection can only read (the file or its folder is read-only).
    bool IsReadOnly() const;
    /// Makes calls wait this long for another connection's lock before failing.
    void SetBusyTimeout(int milliseconds);

private:
    sqlite3* db_ = nullptr;
    int failureCode_ = 0;
    std::string failureMessage_;
};

}  // namespace engine
