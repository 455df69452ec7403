#pragma once
// The command line of critterdash: the windowed game, or the headless simulator behind the same flags.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace app {

struct ReplayFile;

/// Everything the command line chose.
struct AppOptions {
    /// Run with no window and no audio device, at a fixed 1/60 s frame, as fast as possible.
    bool headless = false;
    /// Seed of the one random source.
    uint64_t seed = 1;
    /// Folder of the save database; empty = the user's data folder.
    std::string saveDir;
    /// Stop after this many frames (0 = not set).
    int64_t frames = 0;
    /// Stop after this many unscaled seconds (0 = not set).
    double seconds = 0.0;
    /// Timed input script.
    std::string scriptFile;
    /// Where the state dump is written at the end.
    std::string dumpFile;
    /// Where a PNG of the last frame is written at the end.
    std::string screenshotFile;
    /// Load every content file, report errors and exit.
    bool checkContent = false;
    /// Run every chunk with the roster's extreme runners, report chunks that cannot be run through, exit.
    bool checkChunks = false;
    /// Tries per chunk and runner of --check-chunks before it gives up on a chunk.
    int chunkTries = 600;
    /// The content folder.
    std::string contentDir;
    /// Let a small bot play.
    bool autoplay = false;
    /// Where the session's seed, content version and inputs are written at the end.
    std::string recordFile;
    /// A recorded session to play back.
    std::string replayFile;
    /// A shared daily result to replay headless and verify.
    std::string verifyFile;
    /// A shared daily result whose ghost the day's run races.
    std::string ghostFile;
    /// That file's ghost, once read and found to be today's on this content.
    struct SharedGhost {
        int64_t day = 0;
        std::string track;
    };
    std::optional<SharedGhost> sharedGhost;
    /// Where a digest of the game's state is written after every physics step.
    std::string stateHashFile;
    /// Where each frame's CPU time is written, a line a frame.
    std::string frameTimesFile;
    /// The session read from replayFile (set by LoadReplay).
    std::shared_ptr<const ReplayFile> replay;
};

/// Parses the command line. Returns the options, or the process exit code when the run is over
/// already (--help, --version, or a usage error that was printed).
std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode);

}  // namespace app
