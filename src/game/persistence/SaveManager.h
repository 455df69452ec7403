#pragma once
// The save store and the cooldown clock of the start-screen ad offers. Only what a run needs is
// declared so far.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class GameManager;
class AdManager;

/// Saves, loads and erases progress; keeps the ad offer cooldowns.
class SaveManager : public engine::Component {
public:
    /// Wall-clock times and the two ad offer cooldowns (only the remainders so far).
    struct TimeKeeper {
        /// Seconds the ranch-box ad offer still waits.
        float adBoxRewardCurrentDelay = 0.0f;
        /// Seconds the coin ad offer still waits.
        float adCoinRewardCurrentDelay = 0.0f;
    };

    /// The hub: start-screen and picker flags.
    engine::Ref<GameManager> gameManager;
    /// Ad bookkeeping: holds the two offer buttons.
    engine::Ref<AdManager> adsManager;
    /// Times and cooldowns of the ad offers.
    TimeKeeper TIME;

    /// Hides both start-screen ad offer buttons (false), or shows the free ones on the start screen.
    void _ToggleUserAds(bool toggle);
};

}  // namespace game
