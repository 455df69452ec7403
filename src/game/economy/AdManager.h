#pragma once
// The ad reward bookkeeping: the per-run limit on extra-life ads, the pending rewarded-ad choice and
// the counting of game overs toward an interstitial ad. Only what a run needs is declared so far.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Coroutine.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class StoredProgress;

/// Decides what ads give and when an interstitial ad is due.
class AdManager : public engine::Component {
public:
    /// Stored key of the game-over count toward the next interstitial ad.
    static constexpr const char* kInterstitialCountKey = "numberCurrentForInsterstitial";

    /// The hub, through what it stores: the ad switches and the web-build switch.
    engine::Ref<StoredProgress> gameManager;
    /// Game overs needed before an interstitial ad (scene value).
    int numberRequiredForInsterstitial = 3;
    /// Game overs counted since the last interstitial ad (stored).
    int numberCurrentForInsterstitial = 0;
    /// An interstitial ad is due.
    bool showInterstitial = false;
    /// Carries the interstitial ad adapter.
    engine::Ref<engine::GameObject> showInterstitialAdButton;
    /// Shown during the five seconds before an interstitial ad.
    engine::Ref<engine::GameObject> sponsorSihlouette;
    /// The coin ad button of the start screen.
    engine::Ref<engine::GameObject> userAdCoinGO;
    /// The ranch-box ad button of the start screen.
    engine::Ref<engine::GameObject> userAdRanchGO;
    /// Extra-life ads allowed per run (scene value).
    int numberOfRewardedPerSessionAllowed = 1;
    /// Extra-life ads taken in the current run.
    int numberCurrentForRewardedClicked = 0;
    /// The next rewarded ad grants an extra life.
    bool extraLife = false;

    /// The scene's AdManager, found once and remembered until it is destroyed.
    static AdManager* MyInstance(engine::Scene& scene);
    /// Counts a game over and starts the interstitial ad when enough have been counted.
    void OpenInterstitialPanel();
    /// Shows the sponsor backdrop for five seconds, then the interstitial ad, when ads are on.
    engine::Coroutine StartSponsors();

private:
    /// Writes the interstitial count to the preferences store.
    void StoreInterstitialCount();
};

}  // namespace game
