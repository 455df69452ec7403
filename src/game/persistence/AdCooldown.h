#pragma once
// One start-screen ad offer's cooldown: after a watched ad the offer waits a set span of wall-clock
// time before it is free again, counted down in the frame and remembered across launches.

#include <string>

#include "platform/core/Clock.h"

namespace game {

/// The wait of one ad offer (the ranch box's or the coins'); spans are in seconds.
struct AdCooldown {
    /// A cooldown of `delay` seconds, not running.
    explicit AdCooldown(int delay) : defaultDelay(delay) {}

    /// The offer is cooling down; stored.
    bool disabled = false;
    /// When the cooldown started.
    engine::DateTime startTime;
    /// Its text form.
    std::string startTimeText;
    /// When the offer is free again.
    engine::DateTime nextTime;
    /// Its text form; stored under the offer's next-time key.
    std::string nextTimeText;
    /// nextTime - timeNow: the wait still to go, in seconds.
    double timePassed = 0.0;
    /// Length of the cooldown in seconds (scene value).
    int defaultDelay = 0;
    /// Seconds the offer still waits, counted down each frame; stored.
    float currentDelay = 0.0f;
    /// timePassed in whole seconds.
    int timePassedInSeconds = 0;
};

}  // namespace game
