/*
 * Looks at database files through SQLite directly, without the store under test, and starts the
 * writer program as a child process. Each SQLite helper opens and closes its own connection, so
 * none of them keeps a lock between calls. RunWriter is StartWriter plus the wait; a caller of
 * StartWriter has to wait for the child itself.
 */
#include "PrefsTestSupport.h"

#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

extern char** environ;

namespace prefs_test {

namespace {

// Runs a query with a plain connection and returns the first column of the first row as text.
std::string QueryOne(const std::filesystem::path& db, const char* sql) {
    sqlite3* handle = nullptr;
    std::string result = "<cannot open>";
    // Without the CREATE flag a missing file is reported as "<cannot open>" and not quietly
    // created.
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else
            result = "<error: " + std::string(sqlite3_errmsg(handle)) + ">";
        // Has to come before the close, which SQLite refuses while a statement is open; finalizing
        // null does nothing.
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return result;
}

// The pointers refer into args, which must outlive the result and stay unchanged. The closing null
// marks the end of the list for posix_spawn.
std::vector<char*> ArgVector(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

std::string IntegrityCheck(const std::filesystem::path& db) { return QueryOne(db, "PRAGMA integrity_check"); }

// The error texts from QueryOne start with "<", which atoi turns into 0.
int UserVersion(const std::filesystem::path& db) { return std::atoi(QueryOne(db, "PRAGMA user_version").c_str()); }

bool ExecuteSql(const std::filesystem::path& db, const std::string& sql) {
    sqlite3* handle = nullptr;
    bool ok = sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    return ok;
}

pid_t StartWriter(const std::vector<std::string>& args) {
    std::vector<std::string> all{PREFS_WRITER_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv = ArgVector(all);
    pid_t pid = -1;
    if (posix_spawn(&pid, PREFS_WRITER_PATH, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

int RunWriter(const std::vector<std::string>& args) {
    const pid_t pid = StartWriter(args);
    int status = 0;
    // A child ended by a signal has no exit code, so it gives -1 just like a failed start.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace prefs_test
