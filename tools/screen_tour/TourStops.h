#pragma once
// The screen tour's stops: each a fresh launch with some stored values, a script that walks the
// game as a player would to one or more screens and states, and the frames it keeps there. Together
// they show every screen of the game: start, runs, pause, each form of the game-over panel, the
// continue countdown, the shop and each box result, barn, picker, book, statistics, settings and
// their questions, the review prompt, the tutorial, the developer tools, each ad overlay (the interstitial with its
// sponsor backdrop and reward boxes among them) and the notice that no ad is ready.

#include <functional>
#include <string>
#include <vector>

#include "TourLaunch.h"

namespace tools {

/// One launch of the tour.
struct TourStop {
    /// What the launch shows, for messages.
    std::string name;
    /// Values stored before the game starts (the language is added by the tour).
    TourLaunch::Stored stored;
    /// Set up by hand after the first frame (may be empty).
    std::function<void(engine::Scene&)> prepare;
    /// The script; its "screenshot NAME" commands keep frames named NAME.
    std::string script;
};

/// Every stop, in the order the sheets show them.
const std::vector<TourStop>& TourStops();

}  // namespace tools
