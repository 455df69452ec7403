// floor_clear_present [SECONDS]: the cheapest a still screen can be in a window opened the way the
// game opens its own: clear and present, 60 times a second. A still menu is measured against it.
#include "FloorWindow.h"

int main(int argc, char** argv) {
    floor_bench::FloorWindow floor;
    floor.Run(floor_bench::SecondsFromArgs(argc, argv), [&](long) {
        SDL_SetRenderDrawColor(floor.renderer, 0x8f, 0xd3, 0xf4, 255);
        SDL_RenderClear(floor.renderer);
    });
    return 0;
}
