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
};

}  // namespace

int PrefsSchema::ReadVersion(SqliteConnection& db) {
    const std::string text = db.QueryText("PRAGMA user_version");
    return text.empty() ? -1 : std::stoi(text);
}

bool PrefsSchema::Upgrade(SqliteConnection& db) {
    if (!db.Execute("BEGIN IMMEDIATE")) return false;
    // Read the version inside the write lock so two processes cannot both run the same step.
    const int from = ReadVersion(db);
    bool ok = from >= 0;
    for (int version = from; ok && version < kVersion; ++version) ok = db.Execute(kUpgradeSteps[version]);
    if (ok && db.Execute("COMMIT")) return true;
    db.RollBack();
    return false;
}

}  // namespace engine
