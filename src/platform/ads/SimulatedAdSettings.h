#pragma once
// How the simulated ads behave: delays, failures, ad lengths and skipping.

#include <map>
#include <set>
#include <string>

#include "platform/ads/AdTypes.h"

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
    /// These units fail to load.
    std::set<std::string> failLoadUnits;
    /// Share of loads that find an ad (0 to 1); the rest fail with NoFill after the load delay.
    float fillRate = 1.0f;
    /// What a failed load reports (the settings' failures; an unfilled load is always NoFill).
    AdsLoadError loadFailure = AdsLoadError::NoFill;
    /// Every show of a loaded unit fails.
    bool failShows = false;
    /// What a failed show reports.
    AdsShowError showFailure = AdsShowError::VideoPlayerError;
    /// Seed of the fill draws, so a run with a fill rate below 1 repeats.
    unsigned fillSeed = 1;
    /// Length of an ad whose unit has no entry below (a rewarded ad).
    float defaultDuration = 5.0f;
    /// Lengths by unit (interstitials are shorter, say 3 s).
    std::map<std::string, float> durationByUnit;
    /// Units whose ads pay nothing (interstitials): their overlay counts down to the ad's end, not to a
    /// reward.
    std::set<std::string> unitsWithoutReward;
    /// The close box appears this long after the ad starts.
    float skippableAfter = 0.0f;
    /// The ad closes by itself, completed, at its end (headless runs have nobody to press close).
    bool autoComplete = false;
    /// What IsSupported reports; unsupported platforms fail to initialise.
    bool supported = true;
};

}  // namespace engine
