#include "platform/prefs/PrefsSchema.h"

#include <array>

#include "platform/prefs/SqliteConnection.h"

namespace engine {

namespace {

// Step i upgrades a file at version i to version i + 1 and records the new version. A later layout adds
// its step here; old steps never change, since players' files may be at any earlier version.
constexpr std::array<const char*, PrefsSchema::kVersion> kUpgradeSteps = {
    // 0 -> 1: a brand-new (or pre-versioning empty) file gets the prefs table.
    "CREATE TABLE IF NOT EXISTS prefs("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL,"
    "  ivalue INTEGER,"
    "  fvalue REAL,"
    "  svalue TEXT"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;",
    // 1 -> 2: the table stays; the store added the checksum row before this step runs.
    "PRAGMA user_version = 2;",
    // 2 -> 3: the table stays; the missions and the daily run's records are new keys, which the game
    // fills in when it loads an older file (missions drawn as on a fresh install, no daily run played).
    "PRAGMA user_version = 3;",
};

}  // namespace

std::optional<int> PrefsSchema::ReadVersion(SqliteConnection& db) {
    const std::string text = db.QueryText("PRAGMA user_version");
    if (text.empty()) return std::nullopt;
    // user_version is a signed 32-bit number, so its text always fits an int.
    return std::stoi(text);
}

bool PrefsSchema::Upgrade(SqliteConnection& db, std::string& reason) {
    if (!db.Execute("BEGIN IMMEDIATE")) {
        reason = db.LastError();
        return false;
    }
    // Read the version inside the write lock so two processes cannot both run the same step.
    const std::optional<int> from = ReadVersion(db);
    bool ok = from.has_value();
    if (!ok) reason = "the layout version cannot be read: " + db.LastError();
    if (ok && *from < 0) {
        ok = false;
        reason = "the file records layout version " + std::to_string(*from) + ", which no build of the game writes";
    }
    for (int version = ok ? *from : kVersion; ok && version < kVersion; ++version) {
        ok = db.Execute(kUpgradeSteps[version]);
        if (!ok) reason = db.LastError();
    }
    if (ok && !db.Execute("COMMIT")) {
        ok = false;
        reason = db.LastError();
    }
    if (ok) return true;
    db.RollBack();
    return false;
}

}  // namespace engine
