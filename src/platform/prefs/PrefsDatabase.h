#pragma once
// The SQLite side of the preferences store: one file in WAL mode holding the `prefs` table, checked
// and upgraded on open, written in one transaction per flush through cached statements. Each transaction
// also stores a checksum of all values, so a damaged value is found on open even where SQLite sees none.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/PrefValue.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqliteStatement.h"

namespace engine {

/// A healthy, current-layout preferences database file.
class PrefsDatabase {
public:
    /// How long a write waits for another process's lock before it fails.
    static constexpr int kBusyTimeoutMs = 100;

    /// Whether the file is opened to be written, or only read (when it cannot be written).
    enum class Mode { Write, ReadOnly };

    /// Why Open failed.
    struct OpenError {
        /// True when SQLite found the file damaged or not a database at all, so only moving it aside helps;
        /// false for an I/O, permission, lock or full-disk error, which leaves the file as good as it was.
        bool damaged = false;
        /// A readable reason for the log.
        std::string reason;
    };

    /// Opens the file (creating it in Write mode), checks its integrity, and in Write mode switches it to
    /// WAL and upgrades it; then reads every value into `values`. nullptr with the reason on failure.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, PrefValueMap& values,
                                               OpenError& error, Mode mode = Mode::Write);
    /// Opens the file and folds the usable part of its write-ahead log into it, emptying the log, so the
    /// frames SQLite cannot use are gone from it; false (with the reason) on failure.
    static bool FoldLogOf(const std::filesystem::path& file, std::string& error);
    /// Whether Write can change the file (false for a database opened read-only).
    bool Writable() const { return mode_ == Mode::Write; }

    /// Writes one transaction: deletes every row first when asked, then writes each changed key with its
    /// current value from `current`, or deletes it when it has none. Nothing is written on failure.
    bool Write(bool deleteAllFirst, const PrefKeySet& changedKeys, const PrefValueMap& current);
    /// Copies the write-ahead log into the database and empties it; false on error. A log grown to a
    /// file-size limit or over the last free space blocks every later write until this is done.
    bool FoldLog();
    /// Writes a consistent copy of the whole database to `target`, which must be missing or empty; false on
    /// error (the reason in LastError).
    bool CopyTo(const std::filesystem::path& target);
    /// The reason the last Write failed.
    const std::string& LastError() const { return connection_->LastError(); }

private:
    PrefsDatabase(std::unique_ptr<SqliteConnection> connection, Mode mode);
    static std::unique_ptr<SqliteConnection> Connect(const std::filesystem::path& file, Mode mode, OpenError& error);
    static bool CheckIntegrity(SqliteConnection& connection, OpenError& error);
    static bool CheckLayout(SqliteConnection& connection, OpenError& error);
    bool Prepare(OpenError& error);
    bool Configure();
    bool AddMissingChecksum(OpenError& error);
    bool PrepareStatements();
    bool ReadAll(PrefValueMap& values);
    bool ReadValues(PrefValueMap& values, OpenError& error);
    bool WriteChecksum(const PrefValueMap& current);
    bool UpsertChecksum(const PrefValueMap& current);
    bool WriteKey(const std::string& key, const PrefValueMap& current);
    bool RunOrNote(SqliteStatement& statement);

    std::unique_ptr<SqliteConnection> connection_;
    Mode mode_;
    // What the last ReadAll found of the stored checksum.
    bool checksumFound_ = false, checksumMatched_ = true;
    std::unique_ptr<SqliteStatement> begin_, commit_, upsert_, deleteOne_, deleteAll_;
};

}  // namespace engine
