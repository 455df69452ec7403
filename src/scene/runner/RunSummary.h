#pragma once
// One finished run as the autoplay bot saw it, and the line the app prints for it.

#include <string>

namespace scene {

/// The outcome of one run.
struct RunSummary {
    /// 1 for the first run of the session.
    int number = 0;
    /// Time score in seconds.
    int seconds = 0;
    /// Distance score in metres (cells).
    int metres = 0;
    /// Coins collected in the run.
    int coins = 0;
    /// What ended it: "caught by the chaser", "ran out of hearts" or "fell into a hole".
    std::string causeOfDeath;
};

/// "run 3: 42 s, 260 m, 31 coins, caught by the chaser".
std::string FormatRunLine(const RunSummary& run);

}  // namespace scene
