#include "game/economy/AdsInitializer.h"

#include "game/economy/InterstitialAdsButton.h"
#include "game/economy/RewardedAdsButton.h"
#include "game/hub/StoredProgress.h"
#include "platform/ads/AdService.h"
#include "platform/scene/Scene.h"

namespace game {

void AdsInitializer::Awake() {
    const StoredProgress* hub = scene().Single<StoredProgress>();
    if (hub && hub->ITCHIO.webVersion) {
        Log("ITCHIO: This is the itchio version, ads not visibile!");
        return;
    }
    InitializeAds();
    Log("ADS: We can load ads now!");
}

void AdsInitializer::InitializeAds() {
    _gameId = _androidGameId;
    engine::AdService* service = scene().services().ads;
    if (service && !service->IsInitialized() && service->IsSupported()) service->Initialize(_gameId, _testMode, this);
}

void AdsInitializer::OnInitializationComplete() {
    Log("ADS: Ads initialization complete.");
    // The game itself only loads again after a show or a failed load; the first ad of each unit is
    // asked for here, once the service can serve it, by every button that has woken (one still
    // asleep, hidden since start-up, has no unit or managers yet and asks when it wakes).
    for (RewardedAdsButton* rewarded : scene().FindObjectsOfType<RewardedAdsButton>(true))
        if (rewarded->Awoken()) rewarded->LoadAd();
    for (InterstitialAdsButton* interstitial : scene().FindObjectsOfType<InterstitialAdsButton>(true))
        if (interstitial->Awoken()) interstitial->LoadAd();
}

void AdsInitializer::OnInitializationFailed(engine::AdsInitializationError error, const std::string& message) {
    Log(std::string("ADS: Ads initialization failed: ") + engine::ToString(error) + " - " + message);
}

}  // namespace game
