#pragma once
// The words the simulated ad's overlay shows. The platform keeps no texts a player reads: the game
// hands them over in the player's language.

#include <string>

namespace engine {

/// The overlay's words, each empty until the game gives them.
struct AdOverlayWords {
    /// The headline ("Advertisement").
    std::string title;
    /// The line under it.
    std::string detail;
    /// The countdown while an ad that pays runs; "{0}" stands for the seconds left.
    std::string rewardIn;
    /// The countdown while an ad that pays nothing (an interstitial) runs.
    std::string endsIn;
    /// Shown once the ad has run to its end.
    std::string thanks;
    /// The close box's label before the end, and after it.
    std::string skip;
    std::string close;
};

}  // namespace engine
