#include "app/ReplayLoad.h"

#include "app/ContentVersion.h"
#include "app/ReplayFile.h"

namespace app {

bool LoadReplay(AppOptions& options, std::ostream& err) {
    if (options.replayFile.empty()) return true;
    std::string error;
    std::optional<ReplayFile> replay = ReplayFile::Read(options.replayFile, error);
    if (!replay) {
        err << error << "\n";
        return false;
    }
    const std::string here = ContentVersion(options.contentDir);
    if (replay->contentVersion != here) {
        err << "critterdash: " << options.replayFile << " was recorded on content version " << replay->contentVersion
            << ", this game has content version " << here << "; it cannot be replayed\n";
        return false;
    }
    options.seed = replay->seed;
    options.autoplay = replay->autoplay;
    options.frames = 0;
    options.seconds = 0.0;
    options.replay = std::make_shared<const ReplayFile>(std::move(*replay));
    return true;
}

}  // namespace app
