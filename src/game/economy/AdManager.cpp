// The ad bookkeeping a run needs: the per-run continue count, the extra-life choice and the
// counting of game overs toward an interstitial ad.

#include "game/economy/AdManager.h"

#include "game/hub/StoredProgress.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// The sponsor backdrop stays up this long before the interstitial ad.
constexpr float kSponsorSeconds = 5.0f;

}  // namespace

AdManager* AdManager::MyInstance(engine::Scene& scene) { return scene.Single<AdManager>(); }

void AdManager::OpenInterstitialPanel() {
    numberCurrentForInsterstitial += 1;
    StoreInterstitialCount();
    if (numberCurrentForInsterstitial < numberRequiredForInsterstitial) return;
    Log("Playing Interstitial Ad");
    showInterstitial = true;
    StartCoroutine(StartSponsors());
}

engine::Coroutine AdManager::StartSponsors() {
    const StoredProgress& hub = *gameManager;
    if (hub.ITCHIO.webVersion) {
        Log("ITCHIO: This is the itchio version, ads not visibile!");
        co_return;
    }
    if (!hub._playAds) {
        Log("ADS: Ads are switched off, no interstitial ad");
        co_return;
    }
    if (!hub._playInsterstitialAds || !showInterstitial) co_return;
    if (sponsorSihlouette) sponsorSihlouette->SetActive(true);
    co_await engine::WaitForSeconds(kSponsorSeconds);
    // The ad service adapter is not part of the game yet; until it is, the ad is skipped and the
    // counter stays due, so the next game over tries again.
    Log("ADS: No interstitial ad adapter on the interstitial button, the ad is skipped");
    StoreInterstitialCount();
}

void AdManager::StoreInterstitialCount() {
    if (engine::PreferencesStore* prefs = scene().services().prefs)
        prefs->SetInt(kInterstitialCountKey, numberCurrentForInsterstitial);
}

}  // namespace game
