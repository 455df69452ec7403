/*
 * Keeps one prepared statement behind a handle that is null when compiling failed. A run starts
 * with Restart, then the binds, then either Run or repeated Step calls; columns are read after a
 * Step that gave Row and before the next one.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    // A persistent statement tells SQLite it will be reused for the life of the connection.
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) !=
        SQLITE_OK) {
        // Finalizing null does nothing; the null handle is what Valid() tests.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

// Must happen before the connection closes, since an unfinalized statement keeps sqlite3_close
// from succeeding.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::Restart() {
    // Comes before any bind, because SQLite refuses to bind on a statement still mid-run. A reset
    // alone keeps the old values, hence the second call, which turns them to NULL.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

void SqliteStatement::BindInt(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

void SqliteStatement::BindReal(int index, double value) { sqlite3_bind_double(stmt_, index, value); }

void SqliteStatement::BindText(int index, std::string_view value) {
    // A view with a null data pointer binds NULL, not an empty text.
    sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindNull(int index) { sqlite3_bind_null(stmt_, index); }

SqliteStatement::StepResult SqliteStatement::Step() {
    switch (sqlite3_step(stmt_)) {
        case SQLITE_ROW:
            return StepResult::Row;
        case SQLITE_DONE:
            return StepResult::Done;
        default:
            return StepResult::Error;
    }
}

bool SqliteStatement::Run() {
    StepResult result;
    while ((result = Step()) == StepResult::Row) {
    }
    return result == StepResult::Done;
}

// Ask before reading the column: after a type conversion its reported type is undefined.
bool SqliteStatement::ColumnIsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::ColumnReal(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // Ask for the text before its length: the conversion to text may change the byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    // NULL comes back as an empty string, so only ColumnIsNull tells the two apart.
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

}  // namespace engine
