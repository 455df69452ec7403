#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>

#include "BuildPaths.h"
#include "app/ContentLocator.h"
#include "sim/ScriptParser.h"

namespace app {

namespace {

// The longest run the flags may ask for: as long as the latest script time.
constexpr double kLongestSeconds = sim::ScriptParser::kLatestTime;
// The frame limit that matches the longest time at 60 frames a second: 10 seconds would give 600.
constexpr int64_t kMostFrames = static_cast<int64_t>(kLongestSeconds) * 60;

// The whole text as a number of type T, or nothing when anything else is in it or it does not fit.
template <typename T>
std::optional<T> WholeNumber(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that does not fit, so the end must
    // be tested too: "12x" gives 12 with the end at "x" and is refused, and so is "0x10", which
    // stops after the 0. Leading spaces and a leading plus are refused as well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Read as an unsigned type, so "-1" is refused rather than wrapped to a huge seed.
std::string SeedCheck(const std::string& text) {
    if (WholeNumber<uint64_t>(text)) return {};
    return "the seed must be a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) +
           ", found " + text;
}

std::string FramesCheck(const std::string& text) {
    const auto frames = WholeNumber<int64_t>(text);
    if (frames && *frames >= 1 && *frames <= kMostFrames) return {};
    return "the number of frames must be a whole number from 1 to " + std::to_string(kMostFrames) + ", found " + text;
}

std::string SecondsCheck(const std::string& text) {
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    const bool number = !text.empty() && error == std::errc() && end == text.data() + text.size();
    // from_chars also reads "inf" and "nan" as numbers, and isfinite turns both away. 0 is refused
    // because it means "not set" in AppOptions.
    if (number && std::isfinite(seconds) && seconds > 0.0 && seconds <= kLongestSeconds) return {};
    return "the seconds must be a number above 0 and at most " + std::to_string(static_cast<int64_t>(kLongestSeconds)) +
           ", found " + text;
}

// The file is written at the end into an existing folder; a missing one is said at once, before the run.
std::string OutputFileCheck(const std::string& text) {
    const std::filesystem::path folder = std::filesystem::path(text).parent_path();
    // A bare file name has an empty parent and means the current folder, so it needs no test. With
    // the error_code, a folder that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return {};
    return "the folder " + folder.string() + " does not exist (it is not created)";
}

// Whether the run stops by itself: at a frame or a time, when its script is done, or with its replay.
// Nothing else ends a headless run (the bot plays on for ever), and no window is there to close.
bool RunEnds(const AppOptions& o) {
    return o.frames > 0 || o.seconds > 0 || !o.scriptFile.empty() || !o.replayFile.empty();
}

// An empty name is most often a shell variable that was never set; playing on without a save would lose
// the session's progress without a word.
std::string SaveDirCheck(const std::string& text) {
    if (!text.empty()) return {};
    return "the save folder name is empty; name a folder, or leave the flag out to use the user's data folder "
           "(a headless run then keeps its progress in memory)";
}

}  // namespace

std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode) {
    AppOptions o;
    o.contentDir = ContentLocator::Find(ContentLocator::ExecutableDir(), CD_CONTENT_DIR);
    CLI::App cli{"Critter Dash: an endless runner with 86 collectible animals."};
    cli.set_version_flag("--version", std::string("critterdash ") + CD_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window or audio device, at 1/60 s per frame");
    cli.add_option("--seed", o.seed, "Seed of the random source")->check(SeedCheck, "UINT64");
    cli.add_option("--save-dir", o.saveDir, "Folder of the save database (default: the user's data folder)")
        ->check(SaveDirCheck);
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(FramesCheck, "FRAMES");
    cli.add_option("--seconds", o.seconds, "Stop after S seconds (unscaled)")->check(SecondsCheck, "SECONDS");
    cli.add_option("--script", o.scriptFile, "Timed input script")->check(CLI::ExistingFile);
    cli.add_option("--dump", o.dumpFile, "Write the game's state as JSON at the end")->check(OutputFileCheck);
    cli.add_option("--screenshot", o.screenshotFile, "Write a PNG of the last frame at the end")
        ->check(OutputFileCheck);
    cli.add_flag("--check-content", o.checkContent, "Load every content file, report errors with file:line, exit");
    cli.add_flag("--check-chunks", o.checkChunks,
                 "Prove every chunk can be run through by the roster's extreme runners, report each that cannot, exit");
    CLI::Option* checkChunks = cli.get_option("--check-chunks");
    cli.add_option("--chunk-tries", o.chunkTries, "Tries per chunk and runner of --check-chunks (default 600)")
        ->check(CLI::Range(1, 1000000))
        ->needs(checkChunks);
    cli.add_option("--content-dir", o.contentDir,
                   "The content folder (default: beside the game, its install prefix, or the source tree)")
        ->check(CLI::ExistingDirectory);
    cli.add_flag("--autoplay", o.autoplay, "A small bot holds the pointer when a jump is needed");
    cli.add_option("--record", o.recordFile, "Write the seed, content version and every input of the session")
        ->check(OutputFileCheck);
    cli.add_option("--replay", o.replayFile, "Play a recorded session back (its seed, save, script and inputs)")
        ->check(CLI::ExistingFile);
    cli.add_option("--verify", o.verifyFile,
                   "Replay a shared daily result headless and print what it proves, or why it proves nothing")
        ->check(CLI::ExistingFile);
    cli.add_option("--ghost", o.ghostFile, "Race a shared daily result's ghost in today's daily run")
        ->check(CLI::ExistingFile);
    cli.add_option("--state-hash", o.stateHashFile, "Write a digest of the game's state after every physics step")
        ->check(OutputFileCheck);
    cli.add_option("--frame-times", o.frameTimesFile,
                   "Write each frame's CPU time in microseconds, a line a frame")
        ->check(OutputFileCheck);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version end the run well; every malformed flag is a usage error, as a bad script is.
        exitCode = cli.exit(e) == 0 ? 0 : 2;
        return std::nullopt;
    }
    if (o.frames > 0 && o.seconds > 0) {
        std::cerr << "critterdash: give --frames or --seconds, not both\n";
        exitCode = 2;
        return std::nullopt;
    }
    if (o.headless && !o.checkContent && !o.checkChunks && !RunEnds(o)) {
        std::cerr << "critterdash: a headless run needs an end: give --frames, --seconds, --script or --replay\n";
        exitCode = 2;
        return std::nullopt;
    }
    if (!o.replayFile.empty() && (!o.recordFile.empty() || !o.scriptFile.empty() || o.autoplay)) {
        std::cerr << "critterdash: a replay brings its own script, bot and input; give --replay alone\n";
        exitCode = 2;
        return std::nullopt;
    }
    return o;
}

}  // namespace app
