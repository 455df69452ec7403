#pragma once
// Window tests wait for the window system's own start-up events before they push any: the keyboard
// focus comes last, and a loaded machine can take seconds to give it (SDL drops a pad's presses
// while no window has it, and a start-up event arriving later would land among the test's own).

#include <SDL.h>

#include "platform/render/EventPump.h"

namespace test_support {

/// Polls the window's events until it has the keyboard focus or about ten seconds have passed;
/// true when it has the focus.
inline bool WaitForKeyboardFocus(engine::EventPump& pump) {
    constexpr int kTries = 2000;
    constexpr Uint32 kPauseMs = 5;
    for (int i = 0; i < kTries && !SDL_GetKeyboardFocus(); ++i) {
        pump.Poll();
        SDL_Delay(kPauseMs);
    }
    return SDL_GetKeyboardFocus() != nullptr;
}

}  // namespace test_support
