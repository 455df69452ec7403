#pragma once
// Moves an unreadable save file out of the way without destroying it, so it can still be examined or
// recovered by hand while the game starts fresh; or keeps a copy of a save whose log is damaged, as
// found, before its usable part is kept.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Clock.h"

namespace engine {

/// Renames (or copies) a database file and its SQLite companions aside under a dated name.
class SaveFileQuarantine {
public:
    /// The companion files SQLite keeps beside a database (write-ahead log, shared memory, journal).
    static constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

    /// The first free name `<name>.corrupt-YYYYMMDD-HHMMSS` (then `-2`, `-3`, ...) beside the file,
    /// free meaning neither it nor any of its companions exists.
    static std::filesystem::path AsideName(const std::filesystem::path& file, DateTime now);
    /// Renames the file to AsideName and each companion that exists to the same name plus its suffix;
    /// nothing (with the reason) when a rename fails.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, DateTime now,
                                                          std::string& error);
    /// Copies the file and each companion that exists to AsideName plus its suffix, owner-only, leaving
    /// the originals in place; nothing (with the reason) when a copy fails.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, DateTime now,
                                                          std::string& error);
};

}  // namespace engine
