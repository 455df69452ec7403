#pragma once
// The content folders that passed every check, remembered between starts: the checks are a pure
// function of the content's exact bytes, the game's own code and the font the texts are measured
// with, so a start that finds all three as they were when the check passed skips the check (its
// text measuring was most of the start). Any changed byte, another build or another font misses,
// and the whole check runs; only a folder that passed is remembered, so a broken one is always
// found with the check's own messages. `--check-content` always runs every check.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// The keys of checked content, kept in the user's cache folder.
class CheckedContent {
public:
    /// The most folders remembered (the newest first); older ones are forgotten.
    static constexpr int kMostRemembered = 16;

    /// What the check's result depends on for the folder; nothing when the game cannot tell its
    /// own build (no build id), so nothing can be remembered soundly.
    static std::optional<std::string> Key(const std::string& contentDir);
    /// The file the keys are kept in ($XDG_CACHE_HOME or ~/.cache, critterdash/checked-content);
    /// empty when there is no such folder.
    static std::filesystem::path DefaultFile();
    /// True when the file holds the key.
    static bool Holds(const std::filesystem::path& file, const std::string& key);
    /// Puts the key first in the file (written whole and renamed into place, so a start reading it
    /// meanwhile sees the old list or the new); a file that cannot be written is left as it was.
    static void Remember(const std::filesystem::path& file, const std::string& key);

private:
    /// The GNU build id of the running program, as hex; empty without one.
    static std::string ProgramBuildId();
};

}  // namespace app
