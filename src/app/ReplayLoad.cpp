/*
 * Checks the files named in the options and, once they are accepted, stores their contents there.
 * Both loaders succeed at once when no file is named, and both compare the file with the content
 * in options.contentDir. Each writes its result only after its last check, so a refusal leaves the
 * options unchanged.
 */
#include "app/ReplayLoad.h"

#include "app/ContentVersion.h"
#include "app/DailyShareFile.h"
#include "app/ReplayFile.h"
#include "game/daily/DailyCalendar.h"
#include "platform/core/Clock.h"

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
    // The recording's seed and bot setting replace those already in the options, and the frame and
    // second counts are reset to zero.
    options.seed = replay->seed;
    options.autoplay = replay->autoplay;
    options.frames = 0;
    options.seconds = 0.0;
    options.replay = std::make_shared<const ReplayFile>(std::move(*replay));
    return true;
}

bool LoadSharedGhost(AppOptions& options, std::ostream& err) {
    if (options.ghostFile.empty()) return true;
    std::string error;
    const std::optional<DailyShareFile> file = DailyShareFile::Read(options.ghostFile, error);
    if (!file) {
        err << error << "\n";
        return false;
    }
    if (const std::optional<std::string> refusal =
            file->Refusal(options.ghostFile, ContentVersion(options.contentDir))) {
        err << *refusal << "\n";
        return false;
    }
    // Another day's ghost ran another course: it would run through the air.
    const int64_t today = game::DailyCalendar::DayOf(engine::SystemClock().NowUtc());
    if (file->day != today) {
        err << "critterdash: " << options.ghostFile << " is the daily run of " << file->claim.date << ", today's is "
            << game::DailyCalendar::DateText(today) << "; its ghost cannot race today\n";
        return false;
    }
    options.sharedGhost = AppOptions::SharedGhost{file->day, file->claim.track};
    return true;
}

}  // namespace app
