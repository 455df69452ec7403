/*
 * Sets a save file and its companions aside in the same folder, under a time-stamped name nothing
 * else uses. Moving and copying share one walk and differ only in the function applied to each
 * file: the main file first, then each companion, whose suffix is kept after the new name. The
 * first failure ends the walk with its reason in `error`, and files already handled stay under the
 * new name.
 */
#include "platform/prefs/SaveFileQuarantine.h"

#include <system_error>

namespace engine {

namespace {

// "2026-01-02 03:04:05" -> "20260102-030405".
std::string CompactStamp(DateTime now) {
    std::string digits;
    for (char c : now.ToText())
        if (c >= '0' && c <= '9') digits += c;
    // The first eight digits are the date, the rest the time; substr throws if the text holds
    // fewer than eight.
    return digits.substr(0, 8) + "-" + digits.substr(8);
}

// A leftover companion alone also makes a name taken, so files from two different saves never mix
// under one name.
bool AnyExists(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return true;
    for (const char* suffix : SaveFileQuarantine::kCompanionSuffixes)
        if (std::filesystem::exists(file.string() + suffix, ec)) return true;
    return false;
}

bool RenameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code ec;
    // A missing file counts as done, since a save need not have every companion.
    if (!std::filesystem::exists(from, ec)) return true;
    std::filesystem::rename(from, to, ec);
    if (!ec) return true;
    error = "could not rename " + from.string() + ": " + ec.message();
    return false;
}

bool CopyIfPresent(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(from, ec)) return true;
    // Without options copy_file fails when the target exists, so an earlier copy is not
    // overwritten.
    fs::copy_file(from, to, ec);
    if (!ec) fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    if (!ec) return true;
    error = "could not copy " + from.string() + ": " + ec.message();
    return false;
}

// Renames or copies the file and each companion that exists to the aside name plus its suffix.
std::optional<std::filesystem::path> PutAside(const std::filesystem::path& file, DateTime now, std::string& error,
                                              bool (*each)(const std::filesystem::path&, const std::filesystem::path&,
                                                           std::string&)) {
    const std::filesystem::path aside = SaveFileQuarantine::AsideName(file, now);
    if (!each(file, aside, error)) return std::nullopt;
    for (const char* suffix : SaveFileQuarantine::kCompanionSuffixes)
        if (!each(file.string() + suffix, aside.string() + suffix, error)) return std::nullopt;
    return aside;
}

}  // namespace

std::filesystem::path SaveFileQuarantine::AsideName(const std::filesystem::path& file, DateTime now) {
    const std::string base = file.string() + ".corrupt-" + CompactStamp(now);
    std::filesystem::path candidate = base;
    // When the name ending in 20260102-030405 is taken, 20260102-030405-2 is tried next, then -3.
    for (int counter = 2; AnyExists(candidate); ++counter) candidate = base + "-" + std::to_string(counter);
    return candidate;
}

std::optional<std::filesystem::path> SaveFileQuarantine::MoveAside(const std::filesystem::path& file, DateTime now,
                                                                   std::string& error) {
    // A stale log left beside a fresh database would be replayed into it, so every companion must move too.
    return PutAside(file, now, error, RenameIfPresent);
}

std::optional<std::filesystem::path> SaveFileQuarantine::CopyAside(const std::filesystem::path& file, DateTime now,
                                                                   std::string& error) {
    return PutAside(file, now, error, CopyIfPresent);
}

}  // namespace engine
