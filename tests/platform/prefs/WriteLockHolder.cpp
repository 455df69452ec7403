/*
 * Keeps a BEGIN IMMEDIATE transaction open on its own connection. Release clears the flag and the
 * handle, so the destructor can call it again without effect.
 */
#include "WriteLockHolder.h"

#include <sqlite3.h>

namespace prefs_test {

WriteLockHolder::WriteLockHolder(const std::filesystem::path& db) {
    if (sqlite3_open_v2(db.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
    held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

WriteLockHolder::~WriteLockHolder() { Release(); }

void WriteLockHolder::Release() {
    if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    held_ = false;
    sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace prefs_test
