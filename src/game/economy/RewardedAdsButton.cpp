// The rewarded adapter: one press shows one ad, a completed ad grants the chosen reward, a skipped
// one grants nothing, and an ad that cannot play says so.

#include "game/economy/RewardedAdsButton.h"

#include "game/collection/AnimalManager.h"
#include "game/economy/AdManager.h"
#include "game/economy/PrizeText.h"
#include "game/economy/ShopManager.h"
#include "game/hub/AdCooldowns.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/hub/StoredProgress.h"
#include "game/presentation/UIManager.h"
#include "platform/ads/AdService.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// The coin ad pays up to this many below goldMax and diamondMax.
constexpr int kCoinAdCoinSpread = 25;
constexpr int kCoinAdDiamondSpread = 5;

RewardedAdsButton* Named(engine::Scene& scene, const std::string& name) {
    engine::GameObject* object = scene.Find(name);
    RewardedAdsButton* adapter = object ? object->GetComponent<RewardedAdsButton>() : nullptr;
    if (!adapter) scene.log().Write("ADS: no rewarded ad adapter named '" + name + "'");
    return adapter;
}

}  // namespace

void RewardedAdsButton::RegisterOperations(engine::Scene& scene) {
    scene.operations().Register("RewardedAdsButton._ShowAdAnimalsStillLeftToUnlock", [&scene](const std::string& name) {
        if (RewardedAdsButton* adapter = Named(scene, name)) adapter->_ShowAdAnimalsStillLeftToUnlock();
    });
    scene.operations().Register("RewardedAdsButton.ShowAd", [&scene](const std::string& name) {
        if (RewardedAdsButton* adapter = Named(scene, name)) adapter->ShowAd();
    });
}

void RewardedAdsButton::Awake() {
    _adUnitId = _androidAdUnitId;
    adManager = AdManager::MyInstance(scene());
}

void RewardedAdsButton::Start() {
    // A button that wakes after the ad service is ready (one hidden at start-up by a running
    // cooldown) asks for its first ad itself: the initializer asks only the buttons awake by then.
    if (const engine::AdService* service = scene().services().ads; service && service->IsInitialized()) LoadAd();
    if (!_showAdButton) return;  // an offer without a button of its own
    if (refusedNotice) {
        engine::Ref<engine::Panel> notice = refusedNotice;
        engine::Ref<UIManager> ui = scene().Single<UIManager>();
        _showAdButton->onRefused = [notice, ui] { ui->_ShowCanvas(notice); };
    }
    // The web build loads nothing, so its offers are bound at once and grant their reward directly.
    if (Stored().ITCHIO.webVersion) {
        BindShowButton();
        return;
    }
    // Until an ad has loaded a press says there is none, unless ads are off: then it grants at once.
    waitListener_ = _showAdButton->AddListener([this] {
        if (showListener_ != 0) return;
        if (Stored()._playAds)
            ShowNoAd();
        else
            ShowAd();
    });
}

void RewardedAdsButton::OnDestroy() {
    if (!_showAdButton) return;  // an offer without a button of its own
    _showAdButton->RemoveListener(showListener_);
    _showAdButton->RemoveListener(waitListener_);
    _showAdButton->onRefused = nullptr;
}

void RewardedAdsButton::LoadAd() {
    if (Stored().ITCHIO.webVersion) return;
    Log("Loading Ad: " + _adUnitId);
    if (engine::AdService* service = scene().services().ads) service->Load(_adUnitId, this);
}

void RewardedAdsButton::ShowAd() {
    if (Stored().ITCHIO.webVersion) {
        RewardAd();
        Log("ITCHIO: No ads for you!");
        return;
    }
    if (!Stored()._playAds) {
        RewardAd();
        Log("ADS: No ads for you!");
        return;
    }
    if (adText) adText->SetText("Watch an ad for rewards?");
    if (engine::AdService* service = scene().services().ads) service->Show(_adUnitId, this);
}

void RewardedAdsButton::_ShowAdAnimalsStillLeftToUnlock() {
    AnimalManager& roster = *scene().Single<AnimalManager>();
    roster.CheckIfAllAnimalsUnlocked();
    if (roster.allUnlocked) {
        scene().Single<ShopManager>()->ShopPrompt("BOX COMPLETE");
        Log("BOX: We already have all of them unlocked");
    } else {
        ShowAd();
    }
    scene().Single<AdCooldowns>()->StartAdBoxCooldown();
}

void RewardedAdsButton::RewardAd() {
    AdManager& ads = *adManager;
    if (ads.extraLife) {
        GrantExtraLife();
    } else if (ads.extraCoins) {
        GrantCoins();
    } else if (ads.extraRanchBox) {
        scene().Single<UIManager>()->ShowSihlouette();
        scene().Single<ShopManager>()->OpenBox("BOXB", false);
    } else if (ads.extraBox) {
        ads.InitiateBoxReward();
        scene().Single<UIManager>()->_ShowCanvas(scene().Single<UIManager>()->canvasAdInterstitialBox);
    } else {
        Log("ADS: Rewarded Ad type not selected!");
    }
    ads.ResetRewardedType();
}

void RewardedAdsButton::GrantExtraLife() {
    scene().Single<RunState>()->StartReplay();
    scene().Single<ResourceLedger>()->Add(Resource::Heart, 1);
    Log("ADS: You earned an extra life!");
    UIManager& ui = *scene().Single<UIManager>();
    ui._HideAnimCanvas(ui.canvasGameover);
    ui.Fade();
}

void RewardedAdsButton::GrantCoins() {
    const AdManager& ads = *adManager;
    engine::RandomSource& random = scene().random();
    const int coins = random.Range(ads.goldMax - kCoinAdCoinSpread, ads.goldMax);
    const int diamonds = random.Range(ads.diamondMax - kCoinAdDiamondSpread, ads.diamondMax);
    ResourceLedger& ledger = *scene().Single<ResourceLedger>();
    ledger.Add(Resource::Coin, coins);
    ledger.Add(Resource::Diamond, diamonds);
    UIManager& ui = *scene().Single<UIManager>();
    ui._ShowCanvas(ui.canvasAdRewardedPrize);
    ui.RewardedCoinRewardText->SetText(PrizeText(coins));
    ui.RewardedDiamondRewardText->SetText(PrizeText(diamonds));
    scene().Single<AdCooldowns>()->StartAdCoinCooldown();
}

void RewardedAdsButton::OnAdLoaded(const std::string& unitId) {
    const AdManager& ads = *adManager;
    adManager->noAdsLoaded = false;
    Log("Ad Loaded: " + unitId);
    if (adText) {
        adText->SetText(ads.extraLife       ? "Watch an ad for an extra heart?"
                        : ads.extraCoins    ? "Watch an ad for coins?"
                        : ads.extraRanchBox ? "Watch an ad for a ranch box?"
                                            : "Watch an ad for rewards?");
    }
    if (unitId == _adUnitId) BindShowButton();
}

void RewardedAdsButton::BindShowButton() {
    // Bound once, however many loads arrive, so one press shows one ad.
    if (!_showAdButton || showListener_ != 0) return;
    showListener_ = _showAdButton->AddListener([this] { ShowAd(); });
}

void RewardedAdsButton::OnAdFailedToLoad(const std::string& unitId, engine::AdsLoadError error,
                                         const std::string& message) {
    Log("Error loading Ad Unit " + unitId + ": " + engine::ToString(error) + " - " + message);
    adManager->noAdsLoaded = true;
    LoadAd();
}

void RewardedAdsButton::OnShowStart(const std::string&) {}

void RewardedAdsButton::OnShowClick(const std::string&) {}

void RewardedAdsButton::OnShowComplete(const std::string& unitId, engine::AdsShowCompletionState state) {
    if (unitId != _adUnitId) return;
    if (state == engine::AdsShowCompletionState::Completed) {
        Log("ADS: Rewarded ad completed");
        RewardAd();
    } else {
        Log("ADS: Rewarded ad skipped, no reward");
        // A continue offered and not watched stays offered. The run's count of continues rises only
        // when a granted continue's replay begins, so a skipped one was never counted: lowering the
        // count here would bank an extra continue for every skipped ad.
    }
    LoadAd();
}

void RewardedAdsButton::OnShowFailure(const std::string& unitId, engine::AdsShowError error,
                                      const std::string& message) {
    Log("Error showing Ad Unit " + unitId + ": " + engine::ToString(error) + " - " + message);
    ShowNoAd();
    LoadAd();
}

const StoredProgress& RewardedAdsButton::Stored() const { return *scene().Single<StoredProgress>(); }

void RewardedAdsButton::ShowNoAd() {
    scene().Single<UIManager>()->_ShowCanvas(scene().Single<UIManager>()->canvasAdNone);
}

}  // namespace game
