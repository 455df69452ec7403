#pragma once
// The ad reward bookkeeping: when an interstitial ad is due, what the pending rewarded ad grants, the
// per-run limit on extra-life ads, the coin and diamond prize ranges, and the pick-a-box reward: three
// reward boxes drop after an interstitial ad (or a box ad) and the player opens one for a prize.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/time/Coroutine.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// Decides what ads give and when an interstitial ad is due.
class AdManager : public engine::Component {
public:
    /// Stored key of the game-over count toward the next interstitial ad.
    static constexpr const char* kInterstitialCountKey = "numberCurrentForInsterstitial";

    /// The reward boxes cloned so far (until DestroyBoxReward).
    std::vector<engine::Ref<engine::GameObject>> boxesMade;
    /// One reward box; its children carry an InterstitialAdsReward.
    const engine::Template* BoxTemplate = nullptr;
    /// Where the three reward boxes are placed (markers under boxParent).
    engine::Ref<engine::GameObject> boxPos1;
    engine::Ref<engine::GameObject> boxPos2;
    engine::Ref<engine::GameObject> boxPos3;
    /// Parent of the cloned boxes.
    engine::Ref<engine::GameObject> boxParent;
    /// Game overs needed before an interstitial ad (scene value).
    int numberRequiredForInsterstitial = 3;
    /// Game overs counted since the last interstitial ad (stored).
    int numberCurrentForInsterstitial = 0;
    /// An interstitial ad is due.
    bool showInterstitial = false;
    /// Carries the interstitial ad adapter.
    engine::Ref<engine::GameObject> showInterstitialAdButton;
    /// Coin prize range of a reward box and the coin ad: goldMin to goldMax - 1 (scene values).
    int goldMin = 10;
    int goldMax = 20;
    /// Diamond prize range: diamondMin to diamondMax - 1 (scene values).
    int diamondMin = 1;
    int diamondMax = 3;
    /// Shown during the five seconds before an interstitial ad.
    engine::Ref<engine::GameObject> sponsorSihlouette;
    /// Shown after an interstitial ad has closed, behind the reward boxes.
    engine::Ref<engine::GameObject> adPackSihlouette;
    /// Chance in percent that a reward box holds an animal (scene value).
    int animalChances = 10;
    /// The coin ad button of the start screen.
    engine::Ref<engine::GameObject> userAdCoinGO;
    /// The ranch-box ad button of the start screen.
    engine::Ref<engine::GameObject> userAdRanchGO;
    /// Extra-life ads allowed per run (scene value).
    int numberOfRewardedPerSessionAllowed = 1;
    /// Extra-life ads taken in the current run.
    int numberCurrentForRewardedClicked = 0;
    /// A run starts: it has taken no extra-life ad yet.
    void OnRunStart();
    /// The pending rewarded-ad choice: an extra life, coins, a reward box, a ranch box.
    bool extraLife = false;
    bool extraCoins = false;
    bool extraBox = false;
    bool extraRanchBox = false;
    /// The rewarded unit failed to load (cleared when it loads).
    bool noAdsLoaded = false;

    /// The scene's AdManager, found once and remembered until it is destroyed.
    static AdManager* MyInstance(engine::Scene& scene);
    /// Registers "AdManager._RewardedAdType", "AdManager.DestroyBoxReward" and
    /// "AdManager.InitiateBoxReward" and "AdManager._CloseBoxReward".
    static void RegisterOperations(engine::Scene& scene);

    /// Chooses the next rewarded ad's reward: "LIFE", "COIN", "RANCHBOX" or "INTERBOX".
    void _RewardedAdType(const std::string& allCAPS);
    /// Clears all four choice flags.
    void ResetRewardedType();
    /// Counts a game over and starts the interstitial ad when enough have been counted.
    void OpenInterstitialPanel();
    /// Shows the sponsor backdrop for five seconds, then the interstitial ad, when ads are on.
    engine::Coroutine StartSponsors();
    /// Drops three reward boxes.
    void InitiateBoxReward();
    /// Makes every reward box unpressable.
    void DisableOtherBoxes();
    /// Removes the reward boxes.
    void DestroyBoxReward();
    /// The prize panel's collect control: the boxes go, their panels close, the start screen's top
    /// bar comes back.
    void _CloseBoxReward();

private:
    /// Writes the interstitial count to the preferences store.
    void StoreInterstitialCount();
    /// Clones one reward box where a marker sits.
    void DropBoxAt(const engine::Ref<engine::GameObject>& marker);
};

}  // namespace game
