#pragma once
// Helpers for the preferences tests: a look at a database file with plain SQLite, and running the
// prefs_writer helper as a separate process.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace prefs_test {

/// What PRAGMA integrity_check says about the file, read with a plain SQLite connection.
std::string IntegrityCheck(const std::filesystem::path& db);
/// The file's PRAGMA user_version, read with a plain SQLite connection.
int UserVersion(const std::filesystem::path& db);
/// Runs fixed SQL on the file with a plain SQLite connection; false on error.
bool ExecuteSql(const std::filesystem::path& db, const std::string& sql);

/// Starts the prefs_writer helper with the arguments; returns its process id.
pid_t StartWriter(const std::vector<std::string>& args);
/// Runs the prefs_writer helper to its end; returns its exit code (-1 when it did not exit normally).
int RunWriter(const std::vector<std::string>& args);

/// Reads a whole file as bytes.
std::string ReadBytes(const std::filesystem::path& file);
/// Writes bytes as a whole file.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace prefs_test
