#pragma once
// The SQLite side of the preferences store: one file in WAL mode holding the `prefs` table, checked
// and upgraded on open, written in one transaction per flush through cached statements.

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

    /// Why Open failed.
    struct OpenError {
        /// True when another process holds the database, so the file is not at fault.
        bool heldByAnother = false;
        /// A readable reason for the log.
        std::string reason;
    };

    /// Opens or creates the file, checks its integrity, switches it to WAL, upgrades it and reads every
    /// value into `values`; nullptr with the reason on failure.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, PrefValueMap& values,
                                               OpenError& error);

    /// Writes one transaction: deletes every row first when asked, then writes each changed key with its
    /// current value from `current`, or deletes it when it has none. Nothing is written on failure.
    bool Write(bool deleteAllFirst, const PrefKeySet& changedKeys, const PrefValueMap& current);
    /// The reason the last Write failed.
    const std::string& LastError() const { return connection_->LastError(); }

private:
    explicit PrefsDatabase(std::unique_ptr<SqliteConnection> connection);
    static std::string CheckIntegrity(SqliteConnection& connection);
    static std::string CheckExistingFile(const std::filesystem::path& file, bool& heldByAnother);
    bool Configure();
    bool PrepareStatements();
    bool ReadAll(PrefValueMap& values);
    bool WriteKey(const std::string& key, const PrefValueMap& current);
    bool RunOrNote(SqliteStatement& statement);

    std::unique_ptr<SqliteConnection> connection_;
    std::unique_ptr<SqliteStatement> begin_, commit_, upsert_, deleteOne_, deleteAll_;
};

}  // namespace engine
