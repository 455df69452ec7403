#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode) {
    AppOptions o;
    o.contentDir = CD_CONTENT_DIR;
    CLI::App cli{"Critter Dash: an endless runner with 86 collectible animals."};
    cli.set_version_flag("--version", std::string("critterdash ") + CD_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window or audio device, at 1/60 s per frame");
    cli.add_option("--seed", o.seed, "Seed of the random source")->check(CLI::NonNegativeNumber);
    cli.add_option("--save-dir", o.saveDir, "Folder of the save database (default: the user's data folder)");
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", o.seconds, "Stop after S seconds (unscaled)")->check(CLI::PositiveNumber);
    cli.add_option("--script", o.scriptFile, "Timed input script")->check(CLI::ExistingFile);
    cli.add_option("--dump", o.dumpFile, "Write the game's state as JSON at the end");
    cli.add_option("--screenshot", o.screenshotFile, "Write a PNG of the last frame at the end");
    cli.add_flag("--check-content", o.checkContent, "Load every content file, report errors with file:line, exit");
    cli.add_option("--content-dir", o.contentDir, "The content folder")->check(CLI::ExistingDirectory);
    cli.add_flag("--autoplay", o.autoplay, "A small bot holds the pointer when a jump is needed");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    if (o.frames > 0 && o.seconds > 0) {
        std::cerr << "critterdash: give --frames or --seconds, not both\n";
        exitCode = 2;
        return std::nullopt;
    }
    return o;
}

}  // namespace app
