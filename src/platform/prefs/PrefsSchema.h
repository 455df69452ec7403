#pragma once
// The save file's layout and its version, recorded in PRAGMA user_version, with the upgrade steps that
// bring an older file to the current layout.

namespace engine {

class SqliteConnection;

/// The table layout of the preferences file and how to migrate it.
class PrefsSchema {
public:
    /// The layout this build writes: version 1 is the `prefs` table.
    static constexpr int kVersion = 1;

    /// The file's recorded version, or -1 when it cannot be read.
    static int ReadVersion(SqliteConnection& db);
    /// Applies every upgrade step from the file's version to kVersion in one transaction; a newer file is
    /// left as it is. False (nothing changed) on error.
    static bool Upgrade(SqliteConnection& db);
};

}  // namespace engine
