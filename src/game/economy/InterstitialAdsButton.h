#pragma once
// The interstitial ad unit: loads it, shows it when the ad bookkeeping says one is due, and once it
// has closed (watched or skipped) drops the three reward boxes.

#include <string>

#include "platform/ads/AdsLoadListener.h"
#include "platform/ads/AdsShowListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class AdManager;

/// Loads and shows the interstitial ad unit.
class InterstitialAdsButton : public engine::Component, public engine::AdsLoadListener, public engine::AdsShowListener {
public:
    /// The unit id on Android and elsewhere (setting).
    std::string _androidAdUnitId = "Interstitial_Android";
    /// The unit id on iPhone (setting).
    std::string _iOsAdUnitId = "Interstitial_iOS";
    /// The ad bookkeeping.
    engine::Ref<AdManager> adManager;
    /// The unit id in use.
    std::string _adUnitId;

    /// Finds the hub and the ad bookkeeping and picks the unit id for the platform.
    void Awake() override;
    /// Reads the stored interstitial counter.
    void Start() override;
    /// Loads the unit (nothing in the web build).
    void LoadAd();
    /// Shows the unit; the caller has checked the ad switches.
    void ShowAd();

    void OnAdLoaded(const std::string& unitId) override;
    /// Loads again at once; the service reports a failure only after its load delay.
    void OnAdFailedToLoad(const std::string& unitId, engine::AdsLoadError error, const std::string& message) override;
    void OnShowStart(const std::string& unitId) override;
    void OnShowClick(const std::string& unitId) override;
    /// Drops the reward boxes, whether the ad was watched or skipped, and loads the next ad.
    void OnShowComplete(const std::string& unitId, engine::AdsShowCompletionState state) override;
    /// Loads again; the counters stay due, so the next game over tries again.
    void OnShowFailure(const std::string& unitId, engine::AdsShowError error, const std::string& message) override;
};

}  // namespace game
