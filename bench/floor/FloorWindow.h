#pragma once
// What the floor programs share: a window opened the way the game opens its own (1280 x 720,
// resizable, high-DPI aware, an accelerated renderer with vsync, software when that fails) and a
// loop held to 60 frames a second whether or not presenting waits for the display.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace floor_bench {

/// A window and its renderer; the program exits with a message when either cannot be made.
struct FloorWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    FloorWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("video");
        window = SDL_CreateWindow("Critter Dash", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) Fail("window");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) Fail("renderer");
    }
    ~FloorWindow() {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    FloorWindow(const FloorWindow&) = delete;
    FloorWindow& operator=(const FloorWindow&) = delete;

    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "floor: no %s: %s\n", what, SDL_GetError());
        std::exit(1);
    }

    /// Calls `frame` (with the frame's number) and presents, 60 times a second, for `seconds`.
    void Run(double seconds, const std::function<void(long)>& frame) {
        const double period = 1.0 / 60.0;
        const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        const double start = static_cast<double>(SDL_GetPerformanceCounter()) * tick;
        double next = start;
        for (long n = 0;; ++n) {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                if (event.type == SDL_QUIT) return;
            frame(n);
            SDL_RenderPresent(renderer);
            const double now = static_cast<double>(SDL_GetPerformanceCounter()) * tick;
            if (now - start >= seconds) return;
            next += period;
            // A frame that ran late starts the next slot from now rather than racing to catch up.
            if (next < now) next = now;
            SDL_Delay(static_cast<Uint32>((next - now) * 1000.0));
        }
    }
};

/// The first argument as seconds to run (ten by default).
inline double SecondsFromArgs(int argc, char** argv) { return argc > 1 ? std::atof(argv[1]) : 10.0; }

}  // namespace floor_bench
