#pragma once
// The wall-clock record of the save store: the time of the last save and the two start-screen ad
// offer cooldowns (ranch box and coins).

#include <string>

#include "game/persistence/AdCooldown.h"
#include "platform/core/Clock.h"

namespace game {

/// Wall-clock times and the two ad offer cooldowns; spans are in seconds.
struct TimeKeeper {
    /// Text form of timeNow.
    std::string timeNowStr;
    /// The stored "timeNowStr" as read back at load or when focus returns.
    std::string savedTimeStr;
    /// Set on creation, on every save and when focus returns.
    engine::DateTime timeNow;
    /// savedTimeStr parsed.
    engine::DateTime savedTime;
    /// timeNow - savedTime: seconds since the last save.
    double timePassed = 0.0;
    /// timePassed in whole seconds; informational.
    int timePassedInSeconds = 0;

    /// The ranch-box ad offer's cooldown (stored under "adBoxReward..." keys).
    AdCooldown adBoxReward{900};
    /// The coin ad offer's cooldown (stored under "adCoinReward..." keys).
    AdCooldown adCoinReward{15};

    /// Whole seconds of a span: formatted with one decimal, read back as a float, rounded down
    /// (899.94 gives 899, 899.96 gives 900).
    static int WholeSeconds(double seconds);
};

}  // namespace game
