#pragma once
// How the simulated ads behave: delays, failures, ad lengths and skipping.

#include <map>
#include <set>
#include <string>

namespace engine {

/// Settings of SimulatedAdService; times are unscaled seconds.
struct SimulatedAdSettings {
    /// Time from Initialize to its outcome.
    float initDelay = 0.5f;
    /// Initialisation ends in failure.
    bool failInitialization = false;
    /// Time from Load to its outcome.
    float loadDelay = 0.5f;
    /// Every load fails (NoFill).
    bool failLoads = false;
    /// These units fail to load (NoFill).
    std::set<std::string> failLoadUnits;
    /// Every show of a loaded unit fails (VideoPlayerError).
    bool failShows = false;
    /// Length of an ad whose unit has no entry below (a rewarded ad).
    float defaultDuration = 5.0f;
    /// Lengths by unit (interstitials are shorter, say 3 s).
    std::map<std::string, float> durationByUnit;
    /// The close box appears this long after the ad starts.
    float skippableAfter = 0.0f;
    /// The ad closes by itself, completed, at its end (headless runs have nobody to press close).
    bool autoComplete = false;
    /// What IsSupported reports; unsupported platforms fail to initialise.
    bool supported = true;
};

}  // namespace engine
