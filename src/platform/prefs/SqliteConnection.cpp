#include "platform/prefs/SqliteConnection.h"

#include <sqlite3.h>

namespace engine {

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access) {
    sqlite3* db = nullptr;
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        db_ = db;
        // Report the detailed code of later failures (e.g. SQLITE_IOERR_WRITE) in messages.
        sqlite3_extended_result_codes(db_, 1);
        return;
    }
    failureCode_ = rc;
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

bool SqliteConnection::LastErrorWasBusy() const { return failureCode_ == SQLITE_BUSY || failureCode_ == SQLITE_LOCKED; }

void SqliteConnection::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

}  // namespace engine
