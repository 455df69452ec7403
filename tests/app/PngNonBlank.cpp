// png_nonblank FILE [MIN_COLOURS]: exits 0 when the PNG shows at least MIN_COLOURS distinct colours
// (default 8), so a screenshot of a real frame can be told from a blank or single-colour one.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_nonblank FILE [MIN_COLOURS]\n");
        return 2;
    }
    const int minColours = argc > 2 ? std::atoi(argv[2]) : 8;
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "png_nonblank: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<uint32_t> colours;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) colours.insert(row[x]);
    }
    std::printf("png_nonblank: %s is %dx%d with %zu colours\n", argv[1], rgba->w, rgba->h, colours.size());
    SDL_FreeSurface(rgba);
    return static_cast<int>(colours.size()) >= minColours ? 0 : 1;
}
