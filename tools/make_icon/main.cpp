// make_icon OUT.png [--size N]: writes the game's icon, the Chicken's portrait, as a PNG.

#include <SDL.h>
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "BuildPaths.h"
#include "IconPainter.h"
#include "scene/animals/AnimalCatalog.h"

namespace {

bool WritePng(const engine::Image& image, const std::string& path) {
    // SDL wants a writable pointer and does not copy the pixels, so this copy has to outlive the
    // surface.
    std::vector<uint32_t> pixels = image.Pixels();  // 0xRRGGBBAA
    // RGBA8888 names the order within a 32-bit value, red in the top byte, so it fits these pixels
    // on either byte order. The pitch is in bytes: 1024 for a 256-pixel icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.Width(), image.Height(), 32,
                                                              image.Width() * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's icon as a PNG."};
    std::string out, contentDir = CD_CONTENT_DIR;
    int size = 256;
    app.add_option("out", out, "PNG file to write")->required();
    app.add_option("--content", contentDir, "content folder");
    // A size outside the range fails in the parse below, which returns from main before any
    // content is read.
    app.add_option("--size", size, "width and height in pixels")->check(CLI::Range(16, 1024));
    CLI11_PARSE(app, argc, argv);

    std::vector<engine::ContentError> errors;
    const auto catalog = scene::AnimalCatalog::Load(contentDir, errors);
    for (const auto& error : errors) std::cerr << error.ToString() << "\n";
    const scene::AnimalDef* chicken = catalog.Find("Chicken");
    // Any content error ends the run, even when the Chicken was found, so no icon is painted from
    // faulty content.
    if (!errors.empty() || !chicken) {
        std::cerr << "make_icon: no Chicken in " << contentDir << "\n";
        return 1;
    }
    if (!WritePng(tools::PaintIcon(*chicken, size), out)) {
        std::cerr << "make_icon: cannot write " << out << ": " << SDL_GetError() << "\n";
        return 1;
    }
    return 0;
}
