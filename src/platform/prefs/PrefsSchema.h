#pragma once
// The save file's layout and its version, recorded in PRAGMA user_version, with the upgrade steps that
// bring an older file to the current layout.

#include <optional>
#include <string>

namespace engine {

class SqliteConnection;

/// The table layout of the preferences file and how to migrate it.
class PrefsSchema {
public:
    /// The layout this build writes: version 1 is the `prefs` table, version 2 the same table whose values
    /// always carry their checksum row, version 3 the same again with the missions' and the daily run's
    /// keys among its values, which a file of an older version lacks until the game first saves them.
    static constexpr int kVersion = 3;
    /// From this version on a file with values and no checksum is damaged.
    static constexpr int kFirstVersionWithChecksum = 2;

    /// The file's recorded version, or nothing when it cannot be read (the connection holds the reason).
    static std::optional<int> ReadVersion(SqliteConnection& db);
    /// Applies every upgrade step from the file's version to kVersion in one transaction; a newer file is
    /// left as it is. False (nothing changed) on error, with the reason in `reason`.
    static bool Upgrade(SqliteConnection& db, std::string& reason);
};

}  // namespace engine
