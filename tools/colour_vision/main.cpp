// colour_vision IN.png OUT_PREFIX: writes OUT_PREFIX-deuteranopia.png, -protanopia.png and
// -tritanopia.png, the screenshot as players with those colour-vision deficiencies see it, so the
// run screen's hazards, holes and pickups can be checked to stay apart without their colours.

#include <SDL.h>
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "ColourVision.h"

namespace {

// The picture as the deficiency sees it, alpha kept; the surface is RGBA32.
SDL_Surface* Simulated(SDL_Surface& picture, tools::Deficiency deficiency) {
    SDL_Surface* out = SDL_DuplicateSurface(&picture);
    if (!out) return nullptr;
    SDL_LockSurface(out);
    for (int y = 0; y < out->h; ++y) {
        auto* row = static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            uint8_t* pixel = row + static_cast<ptrdiff_t>(x) * 4;
            const auto seen = tools::Simulate(deficiency, {pixel[0], pixel[1], pixel[2]});
            pixel[0] = seen[0];
            pixel[1] = seen[1];
            pixel[2] = seen[2];
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes a screenshot's deuteranopia, protanopia and tritanopia forms as PNGs."};
    std::string in, prefix;
    app.add_option("in", in, "PNG screenshot to read")->required();
    app.add_option("out_prefix", prefix, "start of the written files' names")->required();
    CLI11_PARSE(app, argc, argv);

    SDL_Surface* loaded = IMG_Load(in.c_str());
    if (!loaded) {
        std::fprintf(stderr, "colour_vision: cannot read %s: %s\n", in.c_str(), IMG_GetError());
        return 1;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!picture) {
        std::fprintf(stderr, "colour_vision: cannot convert %s: %s\n", in.c_str(), SDL_GetError());
        return 1;
    }
    int failures = 0;
    for (const tools::Deficiency deficiency : tools::kDeficiencies) {
        const std::string out = prefix + "-" + tools::DeficiencyName(deficiency) + ".png";
        SDL_Surface* seen = Simulated(*picture, deficiency);
        if (!seen || IMG_SavePNG(seen, out.c_str()) != 0) {
            std::fprintf(stderr, "colour_vision: cannot write %s: %s\n", out.c_str(), IMG_GetError());
            ++failures;
        } else {
            std::printf("%s\n", out.c_str());
        }
        SDL_FreeSurface(seen);
    }
    SDL_FreeSurface(picture);
    return failures == 0 ? 0 : 1;
}
