#include "game/economy/InterstitialAdsButton.h"

#include <algorithm>

#include "game/economy/AdManager.h"
#include "game/hub/StoredProgress.h"
#include "game/presentation/UIManager.h"
#include "platform/ads/AdService.h"
#include "platform/device/DeviceServices.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

void InterstitialAdsButton::Awake() {
    adManager = AdManager::MyInstance(scene());
    const engine::DeviceServices* device = scene().services().device;
    const bool iPhone = device && device->Platform() == engine::PlatformKind::IPhone;
    _adUnitId = iPhone ? _iOsAdUnitId : _androidAdUnitId;
}

void InterstitialAdsButton::Start() {
    // A button that wakes after the ad service is ready (one hidden at start-up by a running
    // cooldown) asks for its first ad itself: the initializer asks only the buttons awake by then.
    if (const engine::AdService* service = scene().services().ads; service && service->IsInitialized()) LoadAd();
    // Read again as the save store reads it: a stored value out of range is held to the range.
    if (const engine::PreferencesStore* prefs = scene().services().prefs)
        adManager->numberCurrentForInsterstitial =
            std::clamp(prefs->GetInt(AdManager::kInterstitialCountKey, 0), 0, StoredProgress::kLargestCount);
}

void InterstitialAdsButton::LoadAd() {
    if (scene().Single<StoredProgress>()->ITCHIO.webVersion) return;
    Log("Loading Ad: " + _adUnitId);
    if (engine::AdService* service = scene().services().ads) service->Load(_adUnitId, this);
}

void InterstitialAdsButton::ShowAd() {
    Log("Showing Ad: " + _adUnitId);
    if (engine::AdService* service = scene().services().ads) service->Show(_adUnitId, this);
}

void InterstitialAdsButton::OnAdLoaded(const std::string&) {}

void InterstitialAdsButton::OnAdFailedToLoad(const std::string& unitId, engine::AdsLoadError error,
                                             const std::string& message) {
    Log("Error loading Ad Unit: " + unitId + " - " + engine::ToString(error) + " - " + message);
    LoadAd();
}

void InterstitialAdsButton::OnShowStart(const std::string&) {}

void InterstitialAdsButton::OnShowClick(const std::string&) {}

void InterstitialAdsButton::OnShowComplete(const std::string&, engine::AdsShowCompletionState) {
    AdManager& ads = *adManager;
    ads.InitiateBoxReward();
    UIManager& ui = *scene().Single<UIManager>();
    ui._ShowCanvas(ui.canvasAdInterstitialBox);
    ads.showInterstitial = false;
    ads.numberCurrentForInsterstitial = 0;
    ads.adPackSihlouette->SetActive(true);
    ads.sponsorSihlouette->SetActive(false);
    LoadAd();
}

void InterstitialAdsButton::OnShowFailure(const std::string& unitId, engine::AdsShowError error,
                                          const std::string& message) {
    Log("Error showing Ad Unit " + unitId + ": " + engine::ToString(error) + " - " + message);
    // The sponsor backdrop does not stay up over the start screen when no ad follows it.
    adManager->sponsorSihlouette->SetActive(false);
    LoadAd();
}

}  // namespace game
