// contact_sheet OUT.png: paints every animal of content/animals.json with its goods and name in one
// grid and writes it as a PNG through the offscreen renderer, so the whole roster can be reviewed
// at a glance.

#include <CLI/CLI.hpp>
#include <iostream>

#include "BuildPaths.h"
#include "ContactSheet.h"
#include "platform/render/OffscreenBackend.h"
#include "scene/animals/AnimalCatalog.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes a contact sheet of every animal's sprite as a PNG."};
    std::string out, contentDir = CD_CONTENT_DIR;
    int first = 1, count = 86, width = 1920;
    app.add_option("out", out, "PNG file to write")->required();
    app.add_option("--content", contentDir, "content folder");
    app.add_option("--first", first, "first animal value to show (1 to 86)");
    app.add_option("--count", count, "how many animals to show");
    app.add_option("--width", width, "width of the PNG in pixels (16:9)");
    bool poses = false;
    app.add_flag("--poses", poses, "show each animal's five run poses instead of its picture and goods");
    CLI11_PARSE(app, argc, argv);

    std::vector<engine::ContentError> errors;
    const auto catalog = scene::AnimalCatalog::Load(contentDir, errors);
    for (const auto& error : errors) std::cerr << error.ToString() << "\n";
    if (!errors.empty()) return 1;

    std::vector<const scene::AnimalDef*> shown;
    for (const auto& def : catalog.Animals())
        if (def.animalType >= first && def.animalType < first + count) shown.push_back(&def);
    const tools::ContactSheet sheet(shown, poses);
    engine::OffscreenBackend backend(nullptr, {width, width * 9 / 16});
    backend.Present(sheet.Draw());
    if (!backend.SaveScreenshot(out)) return 1;
    std::cout << "wrote " << shown.size() << " animals to " << out << "\n";
    return 0;
}
