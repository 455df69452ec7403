// render_sounds OUTDIR: writes each of the game's named sounds as OUTDIR/<name>.wav (spaces become
// underscores) at its table volume, and prints each one's length and peak.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "WavFile.h"
#include "game/presentation/NamedSounds.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes every named sound of the game as a WAV file."};
    std::string outDir;
    bool raw = false;
    app.add_option("outdir", outDir, "folder to write the WAV files into")->required();
    app.add_flag("--raw", raw, "write the clips at full level instead of at their table volume");
    CLI11_PARSE(app, argc, argv);

    // Creates missing parent folders too and accepts a folder that already exists; a failure
    // throws.
    std::filesystem::create_directories(outDir);
    for (const game::Sound& entry : game::NamedSounds::MakeTable()) {
        std::string file = entry.name;
        // Names that differ only in a space and an underscore would share one file, the later
        // overwriting the earlier.
        std::replace(file.begin(), file.end(), ' ', '_');
        const std::filesystem::path path = std::filesystem::path(outDir) / (file + ".wav");
        const float gain = raw ? 1.0f : entry.volume;
        // The first failure ends the run; files written before it stay in the folder.
        if (!tools::WavFile::Write(path, *entry.clip, gain)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        // The peak is scaled by the same gain but not clamped as in Write, so a value above 1.00
        // means samples were cut: 0.8 at gain 1.5 prints 1.20.
        std::printf("%-16s %6.2f s  peak %.2f%s  -> %s\n", entry.name.c_str(), entry.clip->Duration(),
                    entry.clip->Peak() * gain, entry.loop ? "  (loops)" : "", path.c_str());
    }
    return 0;
}
