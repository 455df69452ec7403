// screen_tour OUT_DIR: plays the game headless to every screen and state, in every language, and
// writes one contact sheet per language (OUT_DIR/screen_tour_<code>.png), so the whole game can be
// looked over at a glance. Exits 1 when a frame is blank, a script step fails or content is broken.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "BuildPaths.h"
#include "FrameSheet.h"
#include "TourStops.h"
#include "game/presentation/LocalizationManager.h"
#include "platform/core/DebugLog.h"
#include "platform/localization/JsonLocalizationService.h"

namespace {

// The locales' codes in their picker order, as the game lists them.
std::vector<std::string> LocaleCodes(const std::filesystem::path& contentDir) {
    engine::DebugLog log;
    log.SetEcho(false);
    engine::JsonLocalizationService strings(log);
    strings.StartInitialization((contentDir / "strings").string());
    while (!strings.IsInitialized()) strings.Pump();
    std::vector<std::string> codes;
    for (const engine::LocaleInfo& locale : strings.Locales()) codes.push_back(locale.code);
    return codes;
}

// Plays every stop in one language into the sheet; false when something failed (said on stderr).
// Frames named in `whole` are also written at full size as OUT_DIR/<code>-<name>.png.
bool TourLanguage(const std::filesystem::path& contentDir, int locale, tools::FrameSheet& sheet,
                  const std::vector<std::string>& whole, const std::filesystem::path& wholePrefix) {
    bool ok = true;
    for (const tools::TourStop& stop : tools::TourStops()) {
        tools::TourLaunch::Stored stored = stop.stored;
        stored.emplace_back(game::LocalizationManager::kLocaleKey, locale);
        tools::TourLaunch launch(contentDir, stored, 3);
        for (const auto& error : launch.Errors()) {
            std::cerr << "screen_tour: " << error.ToString() << "\n";
            ok = false;
        }
        if (stop.prepare) stop.prepare(launch.Scene());
        std::vector<tools::TourFrame> frames;
        for (const std::string& failure : launch.Play(stop.script, frames)) {
            std::cerr << "screen_tour: " << stop.name << ": " << failure << "\n";
            ok = false;
        }
        for (const tools::TourFrame& frame : frames) {
            if (std::find(whole.begin(), whole.end(), frame.name) != whole.end()) {
                const std::string file = wholePrefix.string() + "-" + frame.name + ".png";
                if (tools::FrameSheet::SaveFrame(frame, file)) std::cout << "wrote " << file << "\n";
                else { std::cerr << "screen_tour: could not write " << file << "\n"; ok = false; }
            }
            if (sheet.Add(frame)) continue;
            std::cerr << "screen_tour: " << stop.name << ": the frame \"" << frame.name << "\" is blank\n";
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays every screen of the game in every language and writes a contact sheet per language."};
    std::string outDir, contentDir = CD_CONTENT_DIR;
    std::vector<std::string> only, whole;
    int cellWidth = 480, columns = 7;
    app.add_option("out", outDir, "folder the sheets are written to")->required();
    app.add_option("--content", contentDir, "content folder");
    app.add_option("--language", only, "only these locale codes (default: every one)");
    app.add_option("--cell-width", cellWidth, "width of one frame on the sheet in pixels (16:9)")
        ->check(CLI::Range(64, 4096));
    app.add_option("--columns", columns, "frames in a row")->check(CLI::Range(1, 64));
    app.add_option("--frame", whole, "also write these frames (by their names on the sheet, dashed) at full size");
    CLI11_PARSE(app, argc, argv);

    std::filesystem::create_directories(outDir);
    const std::vector<std::string> codes = LocaleCodes(contentDir);
    bool ok = !codes.empty();
    for (size_t i = 0; i < codes.size(); ++i) {
        if (!only.empty() && std::find(only.begin(), only.end(), codes[i]) == only.end()) continue;
        tools::FrameSheet sheet(cellWidth, columns);
        ok = TourLanguage(contentDir, static_cast<int>(i), sheet, whole, std::filesystem::path(outDir) / codes[i]) && ok;
        const std::string file = (std::filesystem::path(outDir) / ("screen_tour_" + codes[i] + ".png")).string();
        if (!sheet.Save("Critter Dash: every screen (" + codes[i] + ")", file)) {
            std::cerr << "screen_tour: could not write " << file << "\n";
            ok = false;
            continue;
        }
        std::cout << "wrote " << file << "\n";
    }
    return ok ? 0 : 1;
}
