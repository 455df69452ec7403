#include "platform/prefs/SaveBackup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/prefs/PrefsDatabase.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string Describe(const std::string& what, const fs::path& file) {
    return what + " " + file.string() + ": " + std::strerror(errno);
}

// A new empty file only the owner can read and write; false when it cannot be made.
bool CreatePrivate(const fs::path& file, std::string& error) {
    std::error_code ec;
    fs::remove(file, ec);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Describe("could not create", file);
        return false;
    }
    ::close(fd);
    return true;
}

// Forces a file's bytes (or a folder's entries) to the disk, so a power cut cannot undo them.
bool Sync(const fs::path& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (!ok) error = Describe("could not sync", path);
    if (fd >= 0) ::close(fd);
    return ok;
}

bool CopyBytes(const fs::path& from, const fs::path& to, std::string& error) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    out.flush();
    if (in && out) return true;
    error = "could not copy " + from.string() + " to " + to.string();
    return false;
}

// Syncs the finished copy, then renames it over the target and syncs the folder that holds both.
bool Publish(const fs::path& copy, const fs::path& target, std::string& error) {
    if (!Sync(copy, error)) return false;
    std::error_code ec;
    fs::rename(copy, target, ec);
    if (ec) {
        error = "could not rename " + copy.string() + ": " + ec.message();
        return false;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    return Sync(folder, error);
}

bool Discard(const fs::path& copy) {
    std::error_code ec;
    fs::remove(copy, ec);
    return false;
}

}  // namespace

fs::path SaveBackup::PathFor(const fs::path& file) { return file.string() + ".backup"; }

bool SaveBackup::Exists(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(PathFor(file), ec);
}

bool SaveBackup::Make(PrefsDatabase& database, const fs::path& file, std::string& error) {
    const fs::path backup = PathFor(file);
    const fs::path copy = backup.string() + "-new";
    // SQLite writes into the empty private file, which keeps its rights.
    if (!CreatePrivate(copy, error)) return false;
    if (!database.CopyTo(copy)) {
        error = "could not copy the save: " + database.LastError();
        return Discard(copy);
    }
    return Publish(copy, backup, error) || Discard(copy);
}

bool SaveBackup::Restore(const fs::path& file, std::string& error) {
    const fs::path copy = file.string() + ".restoring";
    if (!CreatePrivate(copy, error) || !CopyBytes(PathFor(file), copy, error)) return Discard(copy);
    return Publish(copy, file, error) || Discard(copy);
}

}  // namespace engine
