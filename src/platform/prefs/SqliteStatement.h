#pragma once
// One cached prepared SQLite statement: values are always bound as parameters, never spliced into SQL.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Owns a prepared statement; reset and cleared before each use so it can be run again and again.
class SqliteStatement {
public:
    /// What one step of the statement produced.
    enum class StepResult { Row, Done, Error };

    /// Prepares the SQL on the connection; Valid() tells whether it compiled.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Whether the statement compiled.
    bool Valid() const { return stmt_ != nullptr; }
    /// Rewinds the statement and forgets its bound values, ready for a new run.
    void Restart();
    /// Binds a 64-bit integer to a 1-based parameter.
    void BindInt(int index, int64_t value);
    /// Binds a real number to a 1-based parameter.
    void BindReal(int index, double value);
    /// Binds a text (copied, embedded zero bytes kept) to a 1-based parameter.
    void BindText(int index, std::string_view value);
    /// Binds SQL NULL to a 1-based parameter.
    void BindNull(int index);
    /// Runs one step.
    StepResult Step();
    /// Runs the statement to completion, ignoring rows; false on error.
    bool Run();
    /// Whether a column of the current row is NULL.
    bool ColumnIsNull(int column) const;
    /// A column of the current row as an integer.
    int64_t ColumnInt(int column) const;
    /// A column of the current row as a real number.
    double ColumnReal(int column) const;
    /// A column of the current row as text (embedded zero bytes kept).
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
