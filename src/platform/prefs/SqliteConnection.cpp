#include "platform/prefs/SqliteConnection.h"

#include <sqlite3.h>

#include <cstdio>

namespace engine {

namespace {

// A file: URI of the path that asks SQLite to treat the file as unchanging; every byte outside the
// unreserved set and '/' is percent-encoded so names holding '?', '#' or '%' stay one path.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof(escaped), "%%%02X", c);
        uri += escaped;
    }
    return uri + "?immutable=1";
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access) {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    if (access == Access::Immutable)
        rc = sqlite3_open_v2(ImmutableUri(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    else
        rc = sqlite3_open_v2(
            file.c_str(), &db,
            access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        db_ = db;
        // Report the detailed code of later failures (e.g. SQLITE_IOERR_WRITE) in messages.
        sqlite3_extended_result_codes(db_, 1);
        return;
    }
    failureCode_ = rc & 0xff;
    failureMessage_ = std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + " (code " + std::to_string(rc) + ")";
    sqlite3_close(db);
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

bool SqliteConnection::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminated string; the SQL texts here are literals, so this copy is tiny.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    NoteFailure();
    return false;
}

std::string SqliteConnection::QueryText(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    if (statement.Valid() && statement.Step() == SqliteStatement::StepResult::Row) return statement.ColumnText(0);
    NoteFailure();
    return {};
}

std::unique_ptr<SqliteStatement> SqliteConnection::Prepare(std::string_view sql) {
    auto statement = std::make_unique<SqliteStatement>(db_, sql);
    if (!statement->Valid()) NoteFailure();
    return statement;
}

void SqliteConnection::RollBack() {
    // A failed COMMIT or statement may already have ended the transaction; only roll back an open one.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::NoteFailure() {
    const int code = sqlite3_extended_errcode(db_);
    failureCode_ = code & 0xff;
    failureMessage_ = std::string(sqlite3_errmsg(db_)) + " (code " + std::to_string(code) + ")";
}

bool SqliteConnection::LastErrorWasDamage() const {
    return failureCode_ == SQLITE_NOTADB || failureCode_ == SQLITE_CORRUPT;
}

bool SqliteConnection::IsReadOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

void SqliteConnection::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

}  // namespace engine
