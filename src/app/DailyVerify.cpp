/*
 * Decides whether a shared daily result is true by playing its recording in a headless Application
 * and looking for a try that equals the claim. The cheap checks come first: reading the file, then
 * its content version and seed, and only then the replay. The result is 0 for a proved claim, 1
 * for one that is refused or not reached, and 2 for a file that cannot be read as a shared result.
 */
#include "app/DailyVerify.h"

#include <iostream>
#include <memory>
#include <sstream>

#include "app/Application.h"
#include "app/ContentVersion.h"
#include "app/DailyShareFile.h"
#include "game/collection/Animal.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyRun.h"
#include "platform/scene/Scene.h"

namespace app {

namespace {

// Keeps the replay's own output (its log, its bot's and script's lines) off the console, so the
// verdict is the one line said.
class Silenced {
public:
    Silenced() : out_(std::cout.rdbuf(sink_.rdbuf())), err_(std::cerr.rdbuf(sink_.rdbuf())) {}
    // Must run before sink_ is destroyed, or cout and cerr would keep writing to a dead buffer.
    // Once it has run, the verdict can be printed again.
    ~Silenced() {
        std::cout.rdbuf(out_);
        std::cerr.rdbuf(err_);
    }
    // A copy would put the old buffers back a second time, perhaps while the first object is still
    // silencing.
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;

private:
    // Declared first because members are built in this order, and the constructor already needs
    // the sink's buffer to set out_ and err_.
    std::ostringstream sink_;
    std::streambuf* out_;
    std::streambuf* err_;
};

// "Pig 120 m in 45 s", and ", assist 70 %" for a try the assist slowed.
std::string Result(const std::string& animal, int distance, int seconds, int assistPercent) {
    return animal + " " + std::to_string(distance) + " m in " + std::to_string(seconds) + " s" +
           (assistPercent == 100 ? "" : ", assist " + std::to_string(assistPercent) + " %");
}

std::string Result(const game::DailyRun::SessionTry& run) {
    return Result(std::string(game::AnimalName(static_cast<game::Animal>(run.result.animal))), run.result.distance,
                  run.result.seconds, run.assistPercent);
}

// Every part must be equal, a longer run included: a try of 121 m does not prove a claim of 120 m.
// The track is compared as encoded text.
bool Proves(const game::DailyRun::SessionTry& run, const DailyShareFile& file) {
    return run.result.day == file.day && run.result.distance == file.claim.distance &&
           run.result.seconds == file.claim.seconds && run.track == file.claim.track &&
           run.assistPercent == file.claim.assistPercent &&
           game::AnimalName(static_cast<game::Animal>(run.result.animal)) == file.claim.animal;
}

// The daily tries a headless replay of the recording runs.
std::vector<game::DailyRun::SessionTry> ReplayedTries(const AppOptions& options, const ReplayFile& recording) {
    // Starts from default options and takes over just the content folder from the command, so its
    // other settings cannot change the replay.
    AppOptions replay;
    replay.headless = true;
    replay.contentDir = options.contentDir;
    replay.seed = recording.seed;
    replay.autoplay = recording.autoplay;
    replay.replay = std::make_shared<const ReplayFile>(recording);
    // Declared before the application and so destroyed after it, which keeps the application's
    // shutdown quiet as well.
    Silenced quiet;
    Application application(std::move(replay));
    application.Run();
    const engine::Scene* scene = application.SceneAfterRun();
    const game::DailyRun* daily = scene ? scene->FindObjectOfType<game::DailyRun>(true) : nullptr;
    // Returned by value, so the tries outlive the application. No scene or no DailyRun gives an
    // empty list, reported as a replay without a daily try.
    return daily ? daily->SessionTries() : std::vector<game::DailyRun::SessionTry>{};
}

}  // namespace

int VerifyDailyShare(const AppOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& path = options.verifyFile;
    std::string error;
    const std::optional<DailyShareFile> file = DailyShareFile::Read(path, error);
    if (!file) {
        err << error << "\n";
        return 2;
    }
    if (const std::optional<std::string> refusal = file->Refusal(path, ContentVersion(options.contentDir))) {
        err << *refusal << "\n";
        return 1;
    }
    const std::vector<game::DailyRun::SessionTry> tries = ReplayedTries(options, file->recording);
    // Points into tries, which must not change while it is in use.
    const game::DailyRun::SessionTry* farthest = nullptr;
    // One recording may hold several tries; the first that proves the claim settles it.
    for (const game::DailyRun::SessionTry& run : tries) {
        if (Proves(run, *file)) {
            out << "verified: " << file->claim.date << " " << Result(run) << "\n";
            return 0;
        }
        // Kept for the failure message: the farthest try of the claimed day, the earlier one on a
        // tie. Of 80, 120 and 120 m it is the second.
        if (run.result.day == file->day && (!farthest || run.result.distance > farthest->result.distance))
            farthest = &run;
    }
    const std::string claimed =
        Result(file->claim.animal, file->claim.distance, file->claim.seconds, file->claim.assistPercent);
    if (!farthest) {
        err << "critterdash: " << path << ": the replay runs no daily try on " << file->claim.date
            << ", the file claims " << claimed << "\n";
    } else {
        // The track is mentioned because a try can match in distance and time and still differ
        // there.
        err << "critterdash: " << path << ": the replay does not run to the claim: it runs " << Result(*farthest)
            << (farthest->track == file->claim.track ? "" : " on another track") << ", the file claims " << claimed
            << "\n";
    }
    return 1;
}

}  // namespace app
