#pragma once
// The rewarded ad unit behind one offer (the continue after a death, the coin ad, the ranch-box ad,
// the reward-box ad): loads it, shows it when the offer is pressed, and grants the reward the player
// chose once the ad has been watched to the end.

#include <string>

#include "platform/ads/AdsLoadListener.h"
#include "platform/ads/AdsShowListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class StoredProgress;
class AdManager;

/// Loads and shows the rewarded ad unit and grants the pending reward.
class RewardedAdsButton : public engine::Component, public engine::AdsLoadListener, public engine::AdsShowListener {
public:
    /// The ad bookkeeping, found on creation.
    engine::Ref<AdManager> adManager;
    /// The control that shows the ad once the unit has loaded (unset for offers that call ShowAd
    /// through an operation).
    engine::Ref<engine::UIButton> _showAdButton;
    /// The question shown to the player; may be unset.
    engine::Ref<engine::UIText> adText;
    /// The unit id on Android (setting); the rewarded unit always uses it.
    std::string _androidAdUnitId = "Rewarded_Android";
    /// The unit id on iPhone (setting).
    std::string _iOSAdUnitId = "Rewarded_iOS";
    /// The unit id in use.
    std::string _adUnitId;
    /// Says why, when _showAdButton is pressed while it cannot act (the run's continues are used up).
    engine::Ref<engine::Panel> refusedNotice;

    /// Registers "RewardedAdsButton._ShowAdAnimalsStillLeftToUnlock" and "RewardedAdsButton.ShowAd",
    /// both with the adapter's object name as the argument.
    static void RegisterOperations(engine::Scene& scene);

    /// Picks the unit id and finds the hub and the ad bookkeeping.
    void Awake() override;
    /// Lets the offer say why when it cannot act yet (no ad loaded) or at all (greyed out).
    void Start() override;
    /// Removes the press handlers it added.
    void OnDestroy() override;
    /// Loads the unit (nothing in the web build).
    void LoadAd();
    /// Shows the ad; in the web build or with ads off the reward is granted at once.
    void ShowAd();
    /// The ranch-box offer: an ad while some animal is locked, then the ranch-box cooldown.
    void _ShowAdAnimalsStillLeftToUnlock();
    /// Grants the first pending reward (life, coins, ranch box, reward box) and clears the choice.
    void RewardAd();

    void OnAdLoaded(const std::string& unitId) override;
    /// Loads again at once; the service reports a failure only after its load delay.
    void OnAdFailedToLoad(const std::string& unitId, engine::AdsLoadError error, const std::string& message) override;
    void OnShowStart(const std::string& unitId) override;
    void OnShowClick(const std::string& unitId) override;
    /// Grants the reward when watched to the end; a skipped continue stays offered, uncounted.
    void OnShowComplete(const std::string& unitId, engine::AdsShowCompletionState state) override;
    /// Shows the no-ad notice and loads again.
    void OnShowFailure(const std::string& unitId, engine::AdsShowError error, const std::string& message) override;

private:
    /// The extra life: the continue countdown, a heart, the game-over panel closed.
    void GrantExtraLife();
    /// Coins and diamonds, their prize panel and the coin cooldown.
    void GrantCoins();
    /// Binds the press to ShowAd, once.
    void BindShowButton();
    /// Shows the no-ad notice.
    void ShowNoAd();
    /// The hub's stored switches: the web build and ads on or off.
    const StoredProgress& Stored() const;

    int showListener_ = 0;
    int waitListener_ = 0;
};

}  // namespace game
