#include "app/ContentLocator.h"

#include <SDL.h>

namespace app {

namespace {

// A folder is the game's content when it holds the roster.
bool HoldsContent(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "animals.json", ec);
}

}  // namespace

std::vector<std::filesystem::path> ContentLocator::Candidates(const std::filesystem::path& exeDir,
                                                              const std::filesystem::path& sourceContent) {
    std::vector<std::filesystem::path> out;
    if (!exeDir.empty()) {
        out.push_back(exeDir / "content");
        out.push_back(exeDir.parent_path() / kInstalledFolder);
    }
    out.push_back(sourceContent);
    return out;
}

std::string ContentLocator::Find(const std::filesystem::path& exeDir, const std::filesystem::path& sourceContent) {
    for (const std::filesystem::path& candidate : Candidates(exeDir, sourceContent))
        if (HoldsContent(candidate)) return candidate.lexically_normal().string();
    return sourceContent.string();
}

std::filesystem::path ContentLocator::ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path dir(base);
    SDL_free(base);
    // SDL ends the folder with a separator; the parent of "bin/" must be the prefix.
    return dir.has_filename() ? dir : dir.parent_path();
}

}  // namespace app
