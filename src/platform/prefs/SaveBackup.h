#pragma once
// The last good generation of the save, kept beside it as `<name>.backup`: copied once at each start,
// after the save opened and passed every check, and put back in place when the save is found damaged.

#include <filesystem>
#include <string>

namespace engine {

class PrefsDatabase;

/// Makes and restores the backup copy of a save file. Every file it writes is the owner's alone, and a
/// copy replaces its target only once it is whole on disk, so a crash at any moment leaves either the old
/// file or the new one.
class SaveBackup {
public:
    /// Where the backup of the save file lives.
    static std::filesystem::path PathFor(const std::filesystem::path& file);
    /// Whether the save file has a backup (a regular file; anything else is left alone).
    static bool Exists(const std::filesystem::path& file);
    /// Copies the open, checked database of the file to its backup; false (with the reason) on failure,
    /// when the previous backup stays as it was.
    static bool Make(PrefsDatabase& database, const std::filesystem::path& file, std::string& error);
    /// Puts a copy of the backup where the save file belongs (the backup itself stays); false (with the
    /// reason) on failure. The place must be free: a damaged file and its companions were moved aside.
    static bool Restore(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
