#pragma once
// The wall-clock record of the save store: the time of the last save and the two start-screen ad
// offer cooldowns (ranch box and coins), each with its start, next-free time and remaining wait.

#include <string>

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

    /// The ranch-box ad offer is cooling down.
    bool adBoxRewardDisabled = false;
    /// When the ranch-box cooldown started.
    engine::DateTime adBoxRewardStartTime;
    /// Its text form.
    std::string adBoxRewardStartTimeText;
    /// When the ranch-box ad offer is free again.
    engine::DateTime adBoxRewardNextTime;
    /// Its text form; stored under "adBoxRewardNextTimeText".
    std::string adBoxRewardNextTimeText;
    /// adBoxRewardNextTime - timeNow: the wait still to go, in seconds.
    double adBoxRewardTimePassed = 0.0;
    /// Length of the ranch-box cooldown in seconds (scene value).
    int adBoxRewardDefaultDelay = 900;
    /// Seconds the ranch-box offer still waits, counted down each frame; stored.
    float adBoxRewardCurrentDelay = 0.0f;
    /// adBoxRewardTimePassed in whole seconds.
    int adBoxRewardTimePassedInSeconds = 0;

    /// The coin ad offer is cooling down; stored.
    bool adCoinRewardDisabled = false;
    /// When the coin cooldown started.
    engine::DateTime adCoinRewardStartTime;
    /// Its text form.
    std::string adCoinRewardStartTimeText;
    /// When the coin ad offer is free again.
    engine::DateTime adCoinRewardNextTime;
    /// Its text form; stored under "adCoinRewardNextTimeText".
    std::string adCoinRewardNextTimeText;
    /// adCoinRewardNextTime - timeNow: the wait still to go, in seconds.
    double adCoinRewardTimePassed = 0.0;
    /// Length of the coin cooldown in seconds (scene value).
    int adCoinRewardDefaultDelay = 15;
    /// Seconds the coin offer still waits, counted down each frame; stored.
    float adCoinRewardCurrentDelay = 0.0f;
    /// adCoinRewardTimePassed in whole seconds.
    int adCoinRewardTimePassedInSeconds = 0;

    /// Whole seconds of a span: formatted with one decimal, read back as a float, rounded down
    /// (899.94 gives 899, 899.96 gives 900).
    static int WholeSeconds(double seconds);
};

}  // namespace game
