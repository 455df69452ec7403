/*
 * Picks one unused dated name, then renames the database and its companions to it one at a time,
 * stopping at the first failure. Only renames are used, so the contents are never rewritten.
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
    // Fourteen digits such as 20260102030405 split after the eighth, the end of the date; with
    // fewer than eight, substr would throw.
    return digits.substr(0, 8) + "-" + digits.substr(8);
}

bool AnyExists(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return true;
    for (const char* suffix : SaveFileQuarantine::kCompanionSuffixes)
        if (std::filesystem::exists(file.string() + suffix, ec)) return true;
    return false;
}

bool RenameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code ec;
    // A missing source counts as success, since a database often has no companions.
    if (!std::filesystem::exists(from, ec)) return true;
    std::filesystem::rename(from, to, ec);
    if (!ec) return true;
    error = "could not rename " + from.string() + ": " + ec.message();
    return false;
}

}  // namespace

std::filesystem::path SaveFileQuarantine::AsideName(const std::filesystem::path& file, DateTime now) {
    const std::string base = file.string() + ".corrupt-" + CompactStamp(now);
    std::filesystem::path candidate = base;
    // Companions count as well, because a rename could replace a leftover log of an earlier
    // quarantine. If the base name and `-2` are taken, the result ends in `-3`.
    for (int counter = 2; AnyExists(candidate); ++counter) candidate = base + "-" + std::to_string(counter);
    return candidate;
}

std::optional<std::filesystem::path> SaveFileQuarantine::MoveAside(const std::filesystem::path& file, DateTime now,
                                                                   std::string& error) {
    const std::filesystem::path aside = AsideName(file, now);
    if (!RenameIfPresent(file, aside, error)) return std::nullopt;
    // A stale log left beside a fresh database would be replayed into it, so every companion must move too.
    for (const char* suffix : kCompanionSuffixes)
        if (!RenameIfPresent(file.string() + suffix, aside.string() + suffix, error)) return std::nullopt;
    return aside;
}

}  // namespace engine
