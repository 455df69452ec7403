#pragma once
// What the save store reads and writes of the hub: the best scores and the texts that show them,
// the death count, the chaser's extra sneak and the ad switches, with the web-build switch the ad
// code reads beside them.

#include "platform/scene/Ref.h"
#include "platform/ui/UIText.h"

#ifndef CD_WEB_VERSION
#define CD_WEB_VERSION 0
#endif

namespace game {

/// The hub's stored values; GameManager implements it, reached by Scene::Single<StoredProgress>().
class StoredProgress {
public:
    /// Web-build switch read by the ads and the settings.
    struct Itch {
        /// True in the build that runs in a web page (the build setting CD_WEB_VERSION).
        bool webVersion = CD_WEB_VERSION != 0;
    };

    /// The largest count or score a load accepts, so later additions cannot overflow.
    static constexpr int kLargestCount = 999'999'999;

    virtual ~StoredProgress() = default;

    /// Web-build switch.
    Itch ITCHIO;
    /// Ads are shown at all (stored).
    bool _playAds = true;
    /// Interstitial ads are shown (stored; switched off from the developer panel).
    bool _playInsterstitialAds = true;
    /// Runs ever lost (stored under "alltimeDeaths").
    int alltimeDeaths = 0;
    /// Extra seconds added to the chaser's spawn delay (loaded from the store with default 0).
    int playerSneak = 3;
    /// Best distance (stored under "blocksRanHighScore").
    int blocksRanHighScore = 0;
    /// Best time (stored under "highScore").
    int highScore = 0;
    /// Shows the best time.
    engine::Ref<engine::UIText> highScoreText;
    /// Shows the best distance.
    engine::Ref<engine::UIText> blocksRanScoreText;
};

}  // namespace game
