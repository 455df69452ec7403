#pragma once
// Where the game's content folder is: next to the executable (an unpacked archive), under the
// install prefix the executable sits in (bin/ beside share/critterdash/content), or, for a
// development build, in the source tree it was built from.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// Finds the content folder for an executable in `exeDir`.
class ContentLocator {
public:
    /// The folder below an install prefix that holds the content.
    static constexpr const char* kInstalledFolder = "share/critterdash/content";

    /// The places looked at, in order, for an executable in `exeDir` built from `sourceContent`.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& exeDir,
                                                         const std::filesystem::path& sourceContent);
    /// The first candidate that holds the game's content; the source tree's when none does, so the
    /// content check names the folder it could not read.
    static std::string Find(const std::filesystem::path& exeDir, const std::filesystem::path& sourceContent);
    /// The folder of the running executable (empty when the system does not say).
    static std::filesystem::path ExecutableDir();
};

}  // namespace app
